/*
 * Drives the new topic dialog through a test scene that runs the game on a folder of its own, from
 * the first typed letter to the stored topic. A press of Done passes a name check, then a save,
 * then the opening of the edit screen. The tests stop that chain at each stage and look at the
 * same places: the alert, the user file, the dialog and the edit screen. A refusal or a failed
 * save has to leave the file as it was and the dialog open. A scene must be started and the dialog
 * opened before its field or button is used.
 */
#include <gtest/gtest.h>

#include <optional>

#include "editor/CreateNewCategoryButtonHandler.h"
#include "editor/EditorScene.h"
#include "localisation/UiKey.h"
#include "platform/text/Graphemes.h"
#include "platform/ui/Element.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"

using editor_test::EditorScene;
using editor_test::Names;
using editor_test::Topic;
using editor_test::TopicFile;

TEST(NewTopicDialog, DoneIsUsableExactlyWhileTheNameHasText) {
    EditorScene e;
    e.Start();
    ASSERT_TRUE(e.OpenNewTopic());
    EXPECT_FALSE(e.DoneButton()->interactable);
    EXPECT_TRUE(e.NameField()->IsFocused());
    e.NameField()->InsertText("M");
    EXPECT_TRUE(e.DoneButton()->interactable);
    e.NameField()->Backspace();
    EXPECT_FALSE(e.DoneButton()->interactable);
    // Click reports whether the press was taken, so a button that is not interactable has to
    // answer false as well as look disabled.
    EXPECT_FALSE(e.DoneButton()->Click());

    // Pressed anyway (the controller alone): the empty-field alert, nothing made.
    e.Dialog().CreateNewCategory();
    EXPECT_TRUE(e.AlertShows("Empty Field", "One/More of the fields is empty"));
    // The folder starts without a user file, so its absence shows that the refusal came before
    // anything was written, not that an empty topic was saved and removed.
    EXPECT_FALSE(e.t.folder.FileExists(editor_test::kUserFile));
    e.DismissAlert();

    // Closed and opened again: the field starts empty, the language stays as it was left.
    e.NameField()->SetText("Half typed");
    // Finglish is chosen because it differs from English, the language that is on at the start. A
    // dialog that reset its language on opening would then fail the last check.
    e.S().newTopicDialog->Find<platform::Toggle>("Card/Languages/FinglishToggle")->SetIsOn(true);
    ASSERT_TRUE(e.t.Press(e.S().newTopicDialog, "Card/CloseButton"));
    EXPECT_FALSE(e.S().newTopicDialog->IsActiveSelf());
    ASSERT_TRUE(e.OpenNewTopic());
    EXPECT_EQ(e.NameField()->Text(), "");
    EXPECT_FALSE(e.DoneButton()->interactable);
    EXPECT_EQ(e.Dialog().ActiveToggleString(), "Finglish");
}

TEST(NewTopicDialog, DoneStoresTheTopicWithItsLanguageAndOpensItsEmptyEditScreen) {
    EditorScene e;
    e.Start();
    ASSERT_TRUE(e.OpenNewTopic());
    EXPECT_EQ(e.Dialog().ActiveToggleString(), "English");  // on when the game starts
    ASSERT_TRUE(e.PressDone("X", "Farsi"));

    // In the file before any word is added.
    const game::CategoryPtr saved = e.Saved("X");
    // An assertion, not an expectation, because the next lines dereference the pointer.
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->categoryLanguage, "Farsi");
    EXPECT_TRUE(saved->listOfWords.empty());

    EXPECT_FALSE(e.S().newTopicDialog->IsActiveSelf());
    ASSERT_TRUE(e.S().categoryEdit->IsActiveSelf());
    // Compares addresses: the static pointer has to name this scene's own edit screen manager, not
    // one left from an earlier scene.
    EXPECT_EQ(game::CategoryEditScreenManager::ins, &e.Edit());
    EXPECT_EQ(e.Edit().category->categoryName, "X");
    EXPECT_EQ(e.S().categoryEdit->Find<platform::Label>("TopicName")->text, "X");
    EXPECT_TRUE(e.Rows().empty());
    // The tile comes with the next rebuild of the tiles: closing the edit screen.
    EXPECT_TRUE(e.UserTileNames().empty());
    // Closing the edit screen is what brings the tile: the list of user tiles is empty just before
    // this line and holds X just after it.
    ASSERT_TRUE(e.Back());
    EXPECT_EQ(e.UserTileNames(), std::vector<std::string>{"X"});
}

TEST(NewTopicDialog, NamesAreMatchedAsPlayersReadThemAndRefusalsCreateNothing) {
    struct Case {
        std::string name;
        std::optional<game::UiKey> titleKey;  // none: accepted
        std::optional<game::UiKey> messageKey;
    };
    // One character over the limit of 40. The table also holds a name of exactly 40, which is
    // accepted, so the two cases pin the limit from both sides.
    const std::string tooLong(41, 'a');
    const Case cases[] = {
        {"Animals", game::UiKey("Topic Name Exists"),
         game::UiKey("Please choose different name!")},  // shipped
        {"Our Street", game::UiKey("Topic Name Exists"),
         game::UiKey("Please choose different name!")},  // user topic
        {"Lost Topic", game::UiKey("Topic Name Exists"),
         game::UiKey("Please choose different name!")},  // hidden entry
        {tooLong, game::UiKey("Name Too Long"), game::UiKey("Please use at most 40 characters.")},
        // The same name to a player: around blanks and letter case do not make it another.
        {"animals", game::UiKey("Topic Name Exists"), game::UiKey("Please choose different name!")},
        {" Animals", game::UiKey("Topic Name Exists"),
         game::UiKey("Please choose different name!")},
        {"ANIMALS\u00A0", game::UiKey("Topic Name Exists"),
         game::UiKey("Please choose different name!")},
        {"our street ", game::UiKey("Topic Name Exists"),
         game::UiKey("Please choose different name!")},
        {"LOST topic", game::UiKey("Topic Name Exists"),
         game::UiKey("Please choose different name!")},
        {"Animal", std::nullopt, std::nullopt},
        {"Ani mals", std::nullopt, std::nullopt},
        {" ", std::nullopt, std::nullopt},  // one blank is a name
        {std::string(40, 'a'), std::nullopt, std::nullopt},
    };
    // Each case gets a fresh scene, so a name accepted in one case can not count as taken in the
    // next.
    for (const Case& c : cases) {
        SCOPED_TRACE("'" + c.name + "'");
        EditorScene e;
        e.WriteUserFile(
            TopicFile({Topic("Our Street", {"Corner"}), Topic("Lost Topic", {}, false)}));
        e.Start();
        // Read after the start, so whatever the game itself does to the file while loading is not
        // mistaken for a change made by the refused name.
        const std::string before = e.FileText();
        ASSERT_TRUE(e.OpenNewTopic());
        e.NameField()->characterLimit = 0;  // as if pasted past the field's own limit
        // The result tells only that Done could be pressed. It is true for refused names too, so
        // the outcome is read from the alert, the file and the screens below.
        ASSERT_TRUE(e.PressDone(c.name));
        if (c.titleKey) {
            EXPECT_TRUE(e.AlertShows(*c.titleKey, *c.messageKey));
            EXPECT_EQ(e.FileText(), before);
            EXPECT_TRUE(e.S().newTopicDialog->IsActiveSelf());
            EXPECT_FALSE(e.S().categoryEdit->IsActiveSelf());
        } else {
            EXPECT_FALSE(e.S().alertBox->IsActiveSelf());
            EXPECT_NE(e.Saved(c.name), nullptr);
            EXPECT_TRUE(e.S().categoryEdit->IsActiveSelf());
        }
    }
}

TEST(NewTopicDialog, TheFieldStopsAtFortyCharacters) {
    EditorScene e;
    e.Start();
    ASSERT_TRUE(e.OpenNewTopic());
    // This letter takes two bytes in UTF-8, so 40 of them are 80 bytes. A limit that counted bytes
    // would stop at 20 letters. The last five of the 45 inserts have to change nothing.
    for (int i = 0; i < 45; ++i) e.NameField()->InsertText("\u0634");
    EXPECT_EQ(platform::CharacterCount(e.NameField()->Text()), 40u);
}

TEST(NewTopicDialog, CreateTileHandlerClearsTheChoiceAndOpensTheDialog) {
    EditorScene e;
    auto& topics = e.Start();
    game::CategoryView* movies = e.Tile("Movies");
    // A topic is chosen first so the handler has something to clear; without it the empty list
    // checked below would prove nothing.
    ASSERT_TRUE(movies->selectionToggle->Click());
    ASSERT_EQ(topics.SelectedCategories.size(), 1u);

    game::CreateNewCategoryButtonHandler handler;
    handler.OnCreateNewCategoryButtonClicked();
    EXPECT_TRUE(topics.SelectedCategories.empty());
    // The flags sit on the views, apart from the list of selected topics, so emptying that list is
    // not enough: a view left flagged would still count as chosen or blocked.
    for (const game::CategoryView* view : topics.m_CategoryView_List) {
        EXPECT_FALSE(view->isSelected);
        EXPECT_FALSE(view->isDisabledManually);
    }
    EXPECT_TRUE(e.S().newTopicDialog->IsActiveSelf());
    EXPECT_FALSE(topics.instancePlayButton->interactable);
}

TEST(NewTopicDialog, AFailedSaveIsReportedAndLeavesNoTopicBehind) {
    EditorScene e;
    e.WriteUserFile(TopicFile({Topic("Our Street", {"Corner"})}));
    e.Start();
    const std::string before = e.FileText();
    ASSERT_TRUE(e.OpenNewTopic());
    // One write fails and later ones work again, which is why the second press below needs no
    // reset here.
    e.t.folder.failNextWrites = 1;
    ASSERT_TRUE(e.PressDone("Trips"));
    EXPECT_TRUE(e.AlertShows("Could Not Save",
                             "Your change could not be saved. Please check your device's free "
                             "space and try again."));
    EXPECT_EQ(e.FileText(), before);
    // True has to mean that the name is still free: a topic kept in memory after the failed save
    // would block the second try as a duplicate.
    EXPECT_TRUE(game::DataManager::ins->MatchNameWithCategoryNames("Trips"));
    EXPECT_FALSE(e.S().categoryEdit->IsActiveSelf());
    e.DismissAlert();

    // Once the disk has room again the same name goes through.
    ASSERT_TRUE(e.PressDone("Trips"));
    // Done was pressed again without reopening the dialog, so this also depends on the dialog
    // staying open after the failure.
    EXPECT_NE(e.Saved("Trips"), nullptr);
    EXPECT_EQ(Names(e.Saved("Our Street")), std::vector<std::string>{"Corner"});
}
