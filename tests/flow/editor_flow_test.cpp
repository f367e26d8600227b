/*
 * Runs whole journeys through the editor, from the main menu to the topic tiles, and checks what
 * is on screen against what the saved file holds. Restarts are played by closing one scene and
 * opening another on the same data folder, so the file is what carries topics and words across.
 * Other tests add words to a shipped topic and play them in a real turn, make a save fail with a
 * chosen system error, or start the game on a damaged file. Tiles are looked up again after each
 * return from the edit screen, because they are rebuilt then.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <set>

#include "editor/EditorScene.h"
#include "localisation/FarsiFormat.h"
#include "localisation/UiKey.h"
#include "platform/ui/Element.h"
#include "platform/ui/Label.h"
#include "platform/ui/PageScrollList.h"
#include "platform/ui/Toggle.h"
#include "preparation/CategoryManager.h"
#include "session/PlayScreenManager.h"
#include "test_support/TempDir.h"

using editor_test::EditorScene;
using editor_test::Names;
using editor_test::Topic;
using Words = std::vector<std::string>;

TEST(EditorFlow, APlayersTopicIsMadeEditedAndFoundAgainAfterARestart) {
    test_support::TempDir data;
    {
        // The inner block ends this scene before the second one opens the same folder, so the two
        // never run at once and the second can know the topic only from disk.
        EditorScene e(data.path);
        e.StartFromMenu();
        ASSERT_TRUE(e.CreateTopic("Road Trip"));
        // A new topic's empty list says what to do, until its first word.
        auto* hint = e.S().categoryEdit->Find<platform::Label>("EmptyListHint");
        ASSERT_NE(hint, nullptr);
        e.t.Frame();
        EXPECT_TRUE(hint->IsActiveSelf());
        EXPECT_EQ(hint->text, "No words yet. Type one below and tap Add.");
        e.AddWord("Car");
        // The hint is looked at after a frame has run, both here and above, so the test does not
        // demand that it changes inside AddWord itself.
        e.t.Frame();
        EXPECT_FALSE(hint->IsActiveSelf());
        e.AddWord("  Map ");
        e.AddWord("Snacks");
        // The word was typed with blanks around it. Finding the row as "Map" shows that they were
        // dropped.
        ASSERT_TRUE(e.DeleteRow("Map"));
        EXPECT_EQ(e.Rows(), (Words{"Car", "Snacks"}));
        ASSERT_TRUE(e.Back());
        EXPECT_FALSE(e.S().categoryEdit->IsActiveSelf());
        ASSERT_NE(e.Tile("Road Trip"), nullptr);
        EXPECT_EQ(Names(e.Tile("Road Trip")->category), (Words{"Car", "Snacks"}));
    }
    EditorScene e(data.path);
    e.StartFromMenu();
    // Copied out of the file as read back from disk, so these checks do not depend on the tiles,
    // which are compared separately below.
    const auto topics = e.SavedFile().allCategoriesWithWords.listOfCategories;
    ASSERT_EQ(topics.size(), 1u);
    EXPECT_EQ(topics[0]->categoryName, "Road Trip");
    EXPECT_EQ(topics[0]->categoryLanguage, "English");
    EXPECT_EQ(Names(topics[0]), (Words{"Car", "Snacks"}));
    EXPECT_EQ(e.UserTileNames(), Words{"Road Trip"});
    EXPECT_EQ(Names(e.Tile("Road Trip")->category), (Words{"Car", "Snacks"}));
    ASSERT_TRUE(e.OpenEdit("Road Trip"));
    EXPECT_EQ(e.Rows(), (Words{"Car", "Snacks"}));
}

// The new topic's tile is the last of many pages; the dialog was opened from the first.
TEST(EditorFlow, BackFromANewTopicShowsThePageHoldingItsTile) {
    EditorScene e;
    e.StartFromMenu();
    platform::PageScrollList* pages = e.S().categoryManager->scrollSnap;
    ASSERT_NE(pages, nullptr);
    ASSERT_EQ(pages->CurrentPage(), 0);
    ASSERT_TRUE(e.CreateTopic("Road Trip"));
    e.AddWord("Car");
    ASSERT_TRUE(e.Back());
    ASSERT_NE(e.Tile("Road Trip"), nullptr);
    // The page is worked out from the tile's place among its siblings, so the test holds for
    // whatever number of shipped topics comes first. The check that it is above 0 matters: the
    // list started on page 0, and a list that never moved would otherwise pass.
    const int page = pages->PageOfItem(e.Tile("Road Trip")->element()->SiblingIndex());
    EXPECT_GT(page, 0);
    EXPECT_EQ(pages->CurrentPage(), page);
}

TEST(EditorFlow, PersianEmojiQuotesAndBackslashesComeBackUnchanged) {
    // Quotes and backslashes have to be escaped in JSON and restored on reading. Among the words,
    // the zero-width non-joiner must not be dropped, and a backslash followed by the letter t must
    // not come back as a tab.
    const std::string name = "\u0633\u0641\u0631 \"\u062C\u0627\u062F\u0647\" \\ \U0001F697";
    const Words words{"\u0686\u0645\u062F\u0627\u0646",
                      "\"quoted\"",
                      "back\\slash",
                      "\U0001F392 bag",
                      "\u0646\u06CC\u0645\u200C\u0641\u0627\u0635\u0644\u0647",
                      "tab\\t not a tab"};
    test_support::TempDir data;
    {
        EditorScene e(data.path);
        e.StartFromMenu("Farsi");
        ASSERT_TRUE(e.OpenNewTopic());
        for (const char* letter : {"\u0633", "\u0641", "\u0631"})
            e.NameField()->InsertText(letter);  // typed letter by letter
        e.NameField()->InsertText(" \"\u062C\u0627\u062F\u0647\" \\ \U0001F697");
        ASSERT_EQ(e.NameField()->Text(), name);
        ASSERT_TRUE(
            e.S().newTopicDialog->Find<platform::Toggle>("Card/Languages/FarsiToggle")->Click());
        ASSERT_TRUE(e.t.Press(e.S().newTopicDialog, "Card/DoneButton"));
        ASSERT_TRUE(e.S().categoryEdit->IsActiveSelf());
        // The added blanks must go while those inside a word stay, as in the emoji word with
        // "bag". The saved names are compared with the bare words.
        for (const std::string& w : words) e.AddWord(" " + w + " ");
        ASSERT_TRUE(e.Back());
    }
    EditorScene e(data.path);
    e.StartFromMenu("Farsi");
    const game::CategoryPtr saved = e.Saved(name);
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->categoryLanguage, "Farsi");
    EXPECT_EQ(Names(saved), words);
    // A word takes the language of its topic, not of its letters: the quoted English word is
    // stored as Farsi too.
    for (const auto& w : saved->listOfWords) EXPECT_EQ(w->categoryLanguage, "Farsi");
    ASSERT_NE(e.Tile(name), nullptr);
    EXPECT_EQ(Names(e.Tile(name)->category), words);

    // Shown in display order on the edit screen.
    ASSERT_TRUE(e.OpenEdit(name));
    // The file holds the name in typing order, and shaping happens only for the label. Saving the
    // shaped text instead would break the lookup by name above.
    EXPECT_EQ(e.S().categoryEdit->Find<platform::Label>("TopicName")->text,
              game::FarsiFormat::ShapeForDisplay(name));
    EXPECT_EQ(e.Edit().instanceWordViewHolder->Child(0)->Find<platform::Label>("Word")->text,
              game::FarsiFormat::ShapeForDisplay(words[0]));
    // A word in Latin letters is expected on its label exactly as typed, even in a Farsi topic.
    EXPECT_EQ(e.Edit().instanceWordViewHolder->Child(1)->Find<platform::Label>("Word")->text,
              words[1]);
}

namespace {

// Plays the coming turn through the real screens: the round and turn announcements, the
// countdown, then "correct" on every word dealt. Returns the words in the order dealt.
Words PlayTurn(EditorScene& e, int wordsPerTurn) {
    Words dealt;
    auto& s = e.S();
    // A press that does not go through returns the words so far, here none, so the caller's
    // comparison fails instead of the helper reading a word that is not there.
    if (!e.t.Press(s.categorySelection, "PlayButton")) return dealt;
    // The round announcement is pressed only if it is up, so the helper also fits a turn that goes
    // straight to the turn menu.
    if (s.roundMenu->IsActiveSelf()) e.t.PressAfterPause(s.roundMenu, "TapArea");
    if (!e.t.PressAfterPause(s.turnMenu, "StartButton")) return dealt;
    e.t.Run(4);
    // The second condition guards the word pointer: if the turn closes early, the loop ends before
    // reading a current word, and the caller sees too few words.
    for (int i = 0; i < wordsPerTurn && s.playScreen->IsActiveSelf(); ++i) {
        // The name has to be copied before the button is pressed, since a correct answer moves on
        // to the next word.
        dealt.push_back(s.playScreenManager->currentWordShownAtPresent->name);
        e.t.PressAfterPause(s.playScreen, "Controls/Answers/CorrectButton");
    }
    return dealt;
}

}  // namespace

TEST(EditorFlow, WordsAddedToAShippedTopicCountTowardsItsMinimumAndAreDealt) {
    const std::vector<game::CategoryPtr> shipped{
        Topic("Tiny", {"Alpha", "Beta"}, false, "", false),
        Topic("Roomy", {"One", "Two", "Three", "Four"}, false, "", false)};
    test_support::TempDir data;
    {
        EditorScene e(data.path, shipped);
        // The 3 is the number of words in a turn. Tiny ships with two, so it is one short until
        // Gamma is added, and PlayTurn below is given the same 3.
        auto& topics = e.StartFromMenu("English", 3);
        ASSERT_TRUE(e.Tile("Tiny")->selectionToggle->Click());
        ASSERT_TRUE(e.t.Press(e.S().categorySelection, "PlayButton"));
        EXPECT_TRUE(e.AlertShows(
            "Not Enough Words", "Please add at least 3 words in the selected topic to play game!"));
        e.DismissAlert();

        ASSERT_TRUE(e.OpenEdit("Tiny"));
        // The list shows only the player's words: empty, it says where they will show, not
        // that the topic has none.
        auto* hint = e.S().categoryEdit->Find<platform::Label>("EmptyListHint");
        ASSERT_NE(hint, nullptr);
        e.t.Frame();
        EXPECT_TRUE(hint->IsActiveSelf());
        EXPECT_EQ(hint->text,
                  "The words you add to this topic show here. Type one below and tap Add.");
        EXPECT_EQ(hint->fontSize, 56);  // the hint's own size, kept through the change of text
        e.AddWord("Gamma");
        ASSERT_TRUE(e.Back());  // the tiles are rebuilt with the new word
        // Rebuilding the tiles drops the earlier choice, so the topic has to be clicked again
        // before the turn can start.
        EXPECT_FALSE(topics.instancePlayButton->interactable);
        ASSERT_TRUE(e.Tile("Tiny")->selectionToggle->Click());
        const Words dealt = PlayTurn(e, 3);
        // Compared as sets because the order of dealing is not part of the promise. With at most
        // three words dealt, a set of three also proves that none came twice.
        EXPECT_EQ(std::set<std::string>(dealt.begin(), dealt.end()),
                  (std::set<std::string>{"Alpha", "Beta", "Gamma"}));
        ASSERT_TRUE(e.S().categorySelection->IsActiveSelf());  // the next player's turn

        // Dealing marks the words of a shipped topic; the player's word is still theirs.
        ASSERT_TRUE(e.OpenEdit("Tiny"));
        // If the editor took a mark left by dealing as a sign of the player's own word, Alpha and
        // Beta would show up here as rows.
        EXPECT_EQ(e.Rows(), Words{"Gamma"});
        e.AddWord("Delta");
        EXPECT_EQ(e.Rows(), (Words{"Gamma", "Delta"}));
        ASSERT_TRUE(e.Back());
    }
    EditorScene e(data.path, shipped);
    e.StartFromMenu("English", 3);
    // The user file keeps just the player's two words for a shipped topic. The tile joins them to
    // the shipped ones, shipped first, which gives the four names below.
    EXPECT_EQ(Names(e.Saved("Tiny", false)), (Words{"Gamma", "Delta"}));
    EXPECT_EQ(Names(e.Tile("Tiny")->category), (Words{"Alpha", "Beta", "Gamma", "Delta"}));
    ASSERT_TRUE(e.OpenEdit("Tiny"));
    EXPECT_EQ(e.Rows(), (Words{"Gamma", "Delta"}));
    // Deletes a word that was loaded from disk, not one added in this run, and the file must lose
    // that word alone.
    ASSERT_TRUE(e.DeleteRow("Gamma"));
    EXPECT_EQ(Names(e.Saved("Tiny", false)), Words{"Delta"});
}

TEST(EditorFlow, AFailedSaveSaysWhyItFailed) {
    // The message depends on the error: a full disk speaks of free space, a read-only folder and a
    // denied one share a text, and EFBIG stands for the errors that get the general advice.
    const struct {
        int error;
        game::UiKey message;
    } cases[] = {
        {ENOSPC,
         "Your change could not be saved. Please check your device's free space and try again."},
        {EROFS, "Your change could not be saved: the game's data folder can not be written to."},
        {EACCES, "Your change could not be saved: the game's data folder can not be written to."},
        {EFBIG, "Your change could not be saved. Please try again."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        EditorScene e;
        e.StartFromMenu();
        ASSERT_TRUE(e.CreateTopic("Shed"));
        // Set after the topic is made, because making it writes the file too and would use up the
        // one failure meant for the word.
        e.t.folder.failNextWrites = 1;
        e.t.folder.failNextWritesError = c.error;
        e.AddWord("Saw");
        EXPECT_TRUE(e.AlertShows("Could Not Save", c.message));
        EXPECT_EQ(e.WordField()->Text(), "Saw");  // handed back to try again
    }
}

TEST(EditorFlow, ADamagedTopicsFileIsKeptAsideWhatCanBeReadIsPlayedAndThePlayerIsToldOnce) {
    // Still valid JSON, with two values of the wrong type. Tent has the number 0 where Fire has
    // false and is kept; the word whose name is the number 5 is dropped. Camp therefore comes back
    // with Tent and Fire, and Beach after it is still read.
    const std::string damaged = R"({"allCategoriesWithWords": {"listOfCategories": [
        {"categoryName": "Camp", "categoryLanguage": "English", "description": "",
         "isEditable": true, "listOfWords": [
            {"name": "Tent", "category": "Camp", "categoryLanguage": "English",
             "isSelected": 0, "isEditable": true},
            {"name": 5, "category": "Camp"},
            {"name": "Fire", "category": "Camp", "categoryLanguage": "English",
             "isSelected": false, "isEditable": true}]},
        {"categoryName": "Beach", "categoryLanguage": "English", "description": "",
         "isEditable": true, "listOfWords": []}]}})";
    // The second text breaks off inside a list, so nothing can be recovered and no user tile is
    // expected. The alert and the kept copy are the same in both cases.
    const struct {
        const char* what;
        std::string text;
        Words topics;
    } cases[] = {{"one field of the wrong type", damaged, {"Camp", "Beach"}},
                 {"not JSON at all", "{\"allCategoriesWithWords\": [", {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EditorScene e;
        // Has to come before the start, since the game reads the file and raises the alert on its
        // way to the topic screen.
        e.WriteUserFile(c.text);
        e.StartFromMenu();
        EXPECT_TRUE(e.AlertShows("Your Topics Could Not Be Read",
                                 "Your topics file was damaged. Everything that could be read is "
                                 "here, and a copy of the file was kept."));
        EXPECT_EQ(e.UserTileNames(), c.topics);
        if (!c.topics.empty()) {
            EXPECT_EQ(Names(e.Tile("Camp")->category), (Words{"Tent", "Fire"}));
        }
        std::ifstream aside(std::filesystem::path(e.t.folder.Root()) /
                            (editor_test::kUserFile + ".unreadable-1"));
        // A copy that was not made reads as an empty string, which matches neither text, so this
        // one comparison covers both that the copy exists and that it is unaltered.
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), c.text);

        // Told once: the next turn's topic screen says nothing more.
        e.DismissAlert();
        // Making a topic also shows that saving works again after the damage, and going back
        // rebuilds the tiles, where a repeated alert would appear.
        ASSERT_TRUE(e.CreateTopic("Park"));
        ASSERT_TRUE(e.Back());
        EXPECT_FALSE(e.S().alertBox->IsActiveSelf());
    }
}
