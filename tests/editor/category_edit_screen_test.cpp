/*
 * Drives the screen for editing a topic's words through an EditorScene and checks that what the
 * player sees agrees with what is kept. The tests type into the word field and press the add,
 * delete and back buttons, then compare the rows, the topic objects in memory and the user file,
 * which is parsed afresh for every look. Each scenario builds its own scene, and any user file it
 * needs is written before Start. The last tests look at labels and layout under the English and
 * Farsi interfaces.
 */
#include <gtest/gtest.h>

#include "editor/EditorScene.h"
#include "localisation/FarsiFormat.h"
#include "localisation/UiKey.h"
#include "localisation/WordConversion.h"
#include "platform/ui/Element.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollList.h"

using editor_test::EditorScene;
using editor_test::Names;
using editor_test::Topic;
using editor_test::TopicFile;
using Words = std::vector<std::string>;

namespace {
constexpr game::UiKey kSaveFailedMessage{
    "Your change could not be saved. Please check your device's free space and try again."};
}

TEST(CategoryEditScreen, AddingTrimsRefusesDuplicatesAndSavesEachWord) {
    EditorScene e;
    e.Start();
    ASSERT_TRUE(e.CreateTopic("Movies Night"));

    e.AddWord("  Frozen  ");
    EXPECT_EQ(e.WordField()->Text(), "");
    EXPECT_EQ(e.Rows(), Words{"Frozen"});
    // Saved parses the file again, so this shows the word reached the file at once, before the
    // screen is left.
    EXPECT_EQ(Names(e.Saved("Movies Night")), Words{"Frozen"});
    const game::CategoryPtr topic = e.Saved("Movies Night");
    const game::WordPtr stored = topic->listOfWords[0];
    EXPECT_EQ(stored->category, "Movies Night");
    EXPECT_EQ(stored->categoryLanguage, "English");
    EXPECT_TRUE(stored->isEditable);
    EXPECT_FALSE(stored->isSelected);

    struct Refusal {
        std::string typed;
        game::UiKey titleKey;
        game::UiKey messageKey;
        std::string fieldAfter;  // the trimmed text stays in the field
    };
    // The checks work on trimmed text: " Frozen\t" becomes "Frozen" and is a duplicate, four
    // spaces become "" and count as empty. 41 letters is one more than the limit of 40.
    const Refusal refusals[] = {
        {"Frozen", "Word Already Exists", "Please choose a different word name!", "Frozen"},
        {" Frozen\t", "Word Already Exists", "Please choose a different word name!", "Frozen"},
        {"", "Empty Field", "Field can not be empty!", ""},
        {"    ", "Empty Field", "Field can not be empty!", ""},
        {std::string(41, 'w'), "Word Too Long", "Please use at most 40 characters.",
         std::string(41, 'w')},
    };
    // With the field's limit in force, the 41 letters might be cut before they reach the screen's
    // own length check.
    e.WordField()->characterLimit = 0;  // as if pasted past the field's own limit
    for (const Refusal& r : refusals) {
        // The quotes keep the empty and the blank input apart in a failure message.
        SCOPED_TRACE("'" + r.typed + "'");
        const std::string before = e.FileText();
        e.AddWord(r.typed);
        EXPECT_TRUE(e.AlertShows(r.titleKey, r.messageKey));
        EXPECT_EQ(e.WordField()->Text(), r.fieldAfter);
        EXPECT_EQ(e.FileText(), before);
        EXPECT_EQ(e.Rows(), Words{"Frozen"});
        // Neighbouring cases expect the same alert, so a box left open would let the next case
        // pass without raising its own.
        e.DismissAlert();
    }

    e.AddWord("frozen");  // another word: letter case counts
    e.AddWord("Iron Man");
    // The extra parentheses keep the preprocessor from splitting the braced list at its commas; a
    // one-word list needs none.
    EXPECT_EQ(e.Rows(), (Words{"Frozen", "frozen", "Iron Man"}));
    EXPECT_EQ(Names(e.Saved("Movies Night")), (Words{"Frozen", "frozen", "Iron Man"}));
}

TEST(CategoryEditScreen, TheNewRowIsLastAndInViewAtTheBottom) {
    EditorScene e;
    e.Start();
    ASSERT_TRUE(e.CreateTopic("Long List"));
    for (int i = 1; i <= 20; ++i) e.AddWord("Word " + std::to_string(i));
    auto* list = e.Edit().m_ScrollRect;
    // If all rows fitted in the view, the position checks below would say nothing about scrolling.
    ASSERT_GT(list->ContentHeight(), list->ViewHeight());  // the list really scrolls
    EXPECT_EQ(e.Rows().back(), "Word 20");
    EXPECT_FLOAT_EQ(list->VerticalNormalizedPosition(), 0.f);
    // Position 1 is the top and 0 the bottom. Moving away from the bottom first proves that the
    // next addition itself scrolls the list down.
    list->SetVerticalNormalizedPosition(1);
    e.t.Frame();
    e.AddWord("Word 21");
    EXPECT_FLOAT_EQ(list->VerticalNormalizedPosition(), 0.f);
}

TEST(CategoryEditScreen, EditsAfterADeletionsRebuildStillReachTheFile) {
    EditorScene e;
    e.WriteUserFile(TopicFile({Topic("Our Street", {"Corner", "Bakery", "Bus Stop"})}));
    e.Start();
    ASSERT_TRUE(e.OpenEdit("Our Street"));
    EXPECT_EQ(e.Rows(), (Words{"Corner", "Bakery", "Bus Stop"}));

    // Holding the old topic keeps it alive, so a rebuilt topic cannot get the same address and the
    // inequality check below stays meaningful.
    const game::CategoryPtr before = e.Edit().category;
    ASSERT_TRUE(e.DeleteRow("Bakery"));
    EXPECT_EQ(e.Rows(), (Words{"Corner", "Bus Stop"}));
    EXPECT_EQ(Names(e.Saved("Our Street")), (Words{"Corner", "Bus Stop"}));
    // The deletion rebuilt every tile from the files, with new topic objects.
    EXPECT_NE(e.Tile("Our Street")->category, before);
    // The open screen must follow the rebuild. If it kept the old object, later edits would go to
    // a topic that the tiles no longer hold.
    EXPECT_EQ(e.Edit().category, e.Tile("Our Street")->category);

    // Additions and deletions alternate so that each works on a freshly rebuilt topic: Corner, Bus
    // Stop gains Park, loses Corner, then gains Bakery at the end. Bakery was deleted earlier, so
    // it must not be refused as a duplicate.
    e.AddWord("Park");
    ASSERT_TRUE(e.DeleteRow("Corner"));
    e.AddWord("Bakery");
    EXPECT_EQ(e.Rows(), (Words{"Bus Stop", "Park", "Bakery"}));
    EXPECT_EQ(Names(e.Saved("Our Street")), (Words{"Bus Stop", "Park", "Bakery"}));
    ASSERT_TRUE(e.Back());
    EXPECT_EQ(Names(e.Tile("Our Street")->category), (Words{"Bus Stop", "Park", "Bakery"}));
}

TEST(CategoryEditScreen, AShippedTopicShowsAndChangesOnlyThePlayersWords) {
    EditorScene e;
    e.Start();
    // The count and the name are copied before any edit, because later rebuilds replace the topic
    // objects and merge in the player's words.
    const size_t shippedWords = e.Tile("Animals")->category->listOfWords.size();
    const std::string aShippedWord = e.Tile("Animals")->category->listOfWords[0]->name;
    ASSERT_TRUE(e.OpenEdit("Animals"));
    EXPECT_TRUE(e.Rows().empty());

    // The first addition of a visit is checked against the shipped words too.
    e.AddWord(aShippedWord);
    EXPECT_TRUE(e.AlertShows("Word Already Exists", "Please choose a different word name!"));
    e.DismissAlert();

    e.AddWord("Platypus");
    e.AddWord("Axolotl");
    EXPECT_EQ(e.Rows(), (Words{"Platypus", "Axolotl"}));
    const auto topics = e.SavedFile().allCategoriesWithWords.listOfCategories;
    // Only the topic the player touched gets an entry in the user file; the other shipped topics
    // stay out of it.
    ASSERT_EQ(topics.size(), 1u);
    EXPECT_EQ(topics.back()->categoryName, "Animals");
    EXPECT_FALSE(topics.back()->isEditable);
    EXPECT_EQ(Names(topics.back()), (Words{"Platypus", "Axolotl"}));
    for (const auto& w : topics.back()->listOfWords) {
        // The topic is marked not editable while its words are editable: this pair of flags marks
        // the player's additions to a shipped topic.
        EXPECT_TRUE(w->isEditable);
        EXPECT_EQ(w->category, "Animals");
    }

    ASSERT_TRUE(e.DeleteRow("Platypus"));
    EXPECT_EQ(e.Rows(), Words{"Axolotl"});
    // The false asks for the entry of a shipped topic; with the default, Saved would look for a
    // user topic named Animals and find none.
    EXPECT_EQ(Names(e.Saved("Animals", false)), Words{"Axolotl"});
    // The shipped words themselves never change, and the merged topic has the player's one.
    EXPECT_EQ(e.Tile("Animals")->category->listOfWords.size(), shippedWords + 1);

    // A later visit starts from the shipped topic again: its rows are the player's words only,
    // and deleting one takes it out of the entry, not a shipped word.
    ASSERT_TRUE(e.Back());
    ASSERT_TRUE(e.OpenEdit("Animals"));
    EXPECT_EQ(e.Rows(), Words{"Axolotl"});
    ASSERT_TRUE(e.DeleteRow("Axolotl"));
    EXPECT_TRUE(e.Rows().empty());
    // Names gives an empty list for a null topic too, so this holds whether the emptied entry
    // stays in the file or is dropped.
    EXPECT_EQ(Names(e.Saved("Animals", false)), Words{});
    EXPECT_EQ(e.Tile("Animals")->category->listOfWords.size(), shippedWords);
}

TEST(CategoryEditScreen, HidingItDropsTheChosenTopicAndDisablesPlay) {
    EditorScene e;
    e.WriteUserFile(TopicFile({Topic("Our Street", {"Corner", "Bakery", "Bus Stop"})}));
    auto& topics = e.Start();
    game::CategoryView* street = e.Tile("Our Street");
    ASSERT_TRUE(street->selectionToggle->Click());
    // Play has to be enabled here, or finding it disabled at the end would prove nothing.
    ASSERT_TRUE(topics.instancePlayButton->interactable);
    street->EditACategory();
    e.t.Frame();
    // The screen is hidden directly, without its back button, so the clean-up has to come from the
    // hiding itself.
    e.S().categoryEdit->SetActive(false);
    EXPECT_FALSE(topics.instancePlayButton->interactable);
    EXPECT_TRUE(topics.SelectedCategories.empty());
    EXPECT_EQ(e.Edit().instanceWordViewHolder->ChildCount(), 0u);
}

TEST(CategoryEditScreen, AFailedSaveIsReportedAndTheScreenShowsWhatTheFileHolds) {
    EditorScene e;
    e.WriteUserFile(TopicFile({Topic("Our Street", {"Corner", "Bakery"})}));
    e.Start();
    const std::string before = e.FileText();

    // Adding to a user topic.
    ASSERT_TRUE(e.OpenEdit("Our Street"));
    // One write fails and the following ones succeed, so the counter is set again before each
    // failing step.
    e.t.folder.failNextWrites = 1;
    e.AddWord("Park");
    EXPECT_TRUE(e.AlertShows("Could Not Save", kSaveFailedMessage));
    EXPECT_EQ(e.FileText(), before);
    EXPECT_EQ(e.Rows(), (Words{"Corner", "Bakery"}));
    // The topic in memory must drop the word as well, not just the rows, or a later successful
    // save could write it out.
    EXPECT_EQ(Names(e.Edit().category), (Words{"Corner", "Bakery"}));
    EXPECT_EQ(e.WordField()->Text(), "Park");  // ready to try again
    e.DismissAlert();

    // Deleting.
    e.t.folder.failNextWrites = 1;
    // DeleteRow reports that both button presses went through, not that the word is gone, so it is
    // true even though the save fails.
    ASSERT_TRUE(e.DeleteRow("Corner"));
    EXPECT_TRUE(e.AlertShows("Could Not Save", kSaveFailedMessage));
    EXPECT_EQ(e.FileText(), before);
    EXPECT_EQ(e.Rows(), (Words{"Corner", "Bakery"}));
    e.DismissAlert();

    // The first word of a shipped topic: no entry is left behind in memory either.
    ASSERT_TRUE(e.Back());
    ASSERT_TRUE(e.OpenEdit("Animals"));
    e.t.folder.failNextWrites = 1;
    e.AddWord("Platypus");
    EXPECT_TRUE(e.AlertShows("Could Not Save", kSaveFailedMessage));
    EXPECT_TRUE(e.Rows().empty());
    // The one remaining entry is Our Street from the file written at the start; a leftover entry
    // for Animals would make it two.
    EXPECT_EQ(
        game::DataManager::ins->loadedUserAddedData.allCategoriesWithWords.listOfCategories.size(),
        1u);
    e.DismissAlert();

    // And the disk is fine again: the change goes through, the old content is whole.
    e.AddWord("Platypus");
    EXPECT_EQ(e.Rows(), Words{"Platypus"});
    EXPECT_EQ(Names(e.Saved("Animals", false)), Words{"Platypus"});
    EXPECT_EQ(Names(e.Saved("Our Street")), (Words{"Corner", "Bakery"}));
}

// Each row's word, Persian or Latin, is shown from the reading side of the interface (the right
// in Farsi), the row's delete control at the other end.
void ExpectRowsStartAtTheReadingSide(EditorScene& e, const std::string& language) {
    e.t.Frame();  // laid out
    const bool rtl = language == "Farsi";
    const platform::Element& holder = *e.Edit().instanceWordViewHolder;
    // Without rows the loop would pass unseen. A failed ASSERT leaves only this helper, and the
    // calling test goes on.
    ASSERT_GT(holder.Children().size(), 0u);
    for (const auto& row : holder.Children()) {
        const auto* word = row->Find<platform::Label>("Word");
        const auto* remove = row->Find("DeleteButton");
        ASSERT_TRUE(word && remove);
        SCOPED_TRACE(word->text);
        EXPECT_EQ(word->ShownAlign(), rtl ? platform::HAlign::RIGHT : platform::HAlign::LEFT);
        const float wordMiddle = word->rect.x + word->rect.w / 2;
        const float removeMiddle = remove->rect.x + remove->rect.w / 2;
        // The middles are compared, so the widths of word and button do not matter: the button
        // must be left of the word in Farsi and must not be in English.
        EXPECT_EQ(removeMiddle < wordMiddle, rtl);
    }
}

TEST(CategoryEditScreen, RowsFollowTheInterfaceLanguage) {
    const std::string persian = "\u0633\u06CC\u0628";  // logical order, as typed
    for (const std::string language : {"English", "Farsi"}) {
        SCOPED_TRACE(language);
        // The language is set before the game starts, so each pass needs a new scene.
        EditorScene e;
        // Both topics mix a Latin and a Persian word, in opposite order, so that the side can be
        // seen to follow the interface and not the word or the topic's language.
        e.WriteUserFile(
            TopicFile({Topic("Animals", {"Platypus", persian}, false),
                       Topic("\u0645\u06CC\u0648\u0647", {persian, "Kiwi"}, true, "Farsi")}));
        e.Start(language);

        ASSERT_TRUE(e.OpenEdit("Animals"));
        // Rows returns the stored names in logical order; only the labels checked below hold the
        // shaped text.
        EXPECT_EQ(e.Rows(), (Words{"Platypus", persian}));
        // The row is looked up on every call, so the same helper serves the second topic after the
        // first one's rows are replaced.
        auto label = [&](size_t i) {
            return e.Edit().instanceWordViewHolder->Child(i)->Find<platform::Label>("Word");
        };
        EXPECT_EQ(label(0)->text, "Platypus");  // no translation: as typed
        EXPECT_EQ(label(1)->text, game::FarsiFormat::ShapeForDisplay(persian));
        ExpectRowsStartAtTheReadingSide(e, language);
        EXPECT_EQ(e.S().categoryEdit->Find<platform::Label>("TopicName")->text,
                  game::WordConversion::GetTranslation("Animals", language, "Animals").name);
        ASSERT_TRUE(e.Back());

        ASSERT_TRUE(e.OpenEdit("\u0645\u06CC\u0648\u0647"));
        EXPECT_EQ(e.S().categoryEdit->Find<platform::Label>("TopicName")->text,
                  game::FarsiFormat::ShapeForDisplay("\u0645\u06CC\u0648\u0647"));
        EXPECT_EQ(label(0)->text, game::FarsiFormat::ShapeForDisplay(persian));
        EXPECT_EQ(label(1)->text, "Kiwi");
        ExpectRowsStartAtTheReadingSide(e, language);
    }
}

TEST(CategoryEditScreen, AShippedWordsRowShowsItsFarsiForm) {
    EditorScene e;
    e.Start("Farsi");
    // A word the player added to a shipped topic under a shipped word's name gets its
    // translation, as every shipped word does.
    const std::string shipped = e.Tile("Animals")->category->listOfWords[0]->name;
    const std::string farsi =
        game::WordConversion::GetTranslation(shipped, "Farsi", "Animals").name;
    // If the translation equalled the shipped name, the label check at the end could not tell them
    // apart.
    ASSERT_NE(farsi, shipped);
    ASSERT_TRUE(e.OpenEdit("Animals"));
    // Platypus has to go in first: the first addition of a visit is also checked against the
    // shipped words and would refuse this name.
    e.AddWord("Platypus");
    e.AddWord(shipped);  // later additions are checked against the player's words only
    // The stored word keeps its shipped name; the translation appears only in the label.
    ASSERT_EQ(e.Rows(), (Words{"Platypus", shipped}));
    EXPECT_EQ(e.Edit().instanceWordViewHolder->Child(1)->Find<platform::Label>("Word")->text,
              farsi);
}
