/*
 * Follows the way from one topic's tile to a running turn. The tile's play control opens the
 * single-topic screen, which leads straight to the turn, to the language choice of a two-player
 * game, or to the word list and then the language screen of a team game. The topic and the ticked
 * words are handed on through the CategoryManager singleton, while the languages and the running
 * game are kept on the score board. Most tests press the real buttons in that order and check
 * which screens are open after each step.
 */
#include <gtest/gtest.h>

#include "localisation/FarsiFormat.h"
#include "localisation/UiKey.h"
#include "localisation/WordConversion.h"
#include "platform/ui/Button.h"
#include "platform/ui/Element.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/Toggle.h"
#include "preparation/Extension.h"
#include "preparation/LanguageSelectionScreenManager.h"
#include "preparation/OneOnOneLanguageSelectionScreenManager.h"
#include "preparation/PlayCategoryManager.h"
#include "preparation/PrepScene.h"
#include "preparation/WordSelectionScreenManager.h"
#include "presentation/AlertBoxManager.h"
#include "session/PlayScreenManager.h"

using game::CategoryView;
using game::WordWithToggleView;
using prep_test::ChosenNames;
using prep_test::PrepScene;
using prep_test::Topic;

namespace {

// Opens the single-topic screen through the tile's own play control.
game::PlayCategoryManager& OpenSingleTopic(PrepScene& p, const std::string& name) {
    // A name without a tile must not be passed in: the pointer is used at once. The click is
    // checked with EXPECT because ASSERT macros cannot be used in a function that returns a value.
    CategoryView* tile = p.Tile(name);
    EXPECT_TRUE(tile->element()->Find<platform::Button>("PlayButton")->Click());
    p.t.Frame();
    return *p.S().playCategoryManager;
}

// Children without a toggle view are skipped. The pointers belong to the holder's children, so
// call this again after the list has been filled anew instead of keeping an old result.
std::vector<WordWithToggleView*> Rows(PrepScene& p) {
    std::vector<WordWithToggleView*> rows;
    for (const auto& child : p.S().wordSelectionScreenManager->instanceWordViewHolder->Children())
        if (auto* row = game::Extension::GetToggleView(child.get())) rows.push_back(row);
    return rows;
}

// A row counts only if its toggle and its word agree. A toggle that is on over a word that was
// never marked lowers the number and so fails the test.
int Ticked(PrepScene& p) {
    int n = 0;
    for (const WordWithToggleView* row : Rows(p))
        n += row->toggle->IsOn() && row->recievedWord->isSelected ? 1 : 0;
    return n;
}

}  // namespace

TEST(SingleTopic, PlayControlOpensItOverTheTopicsWithTheModesOwnWayOn) {
    for (bool oneVsOne : {true, false}) {
        SCOPED_TRACE(oneVsOne ? "two players" : "teams");
        PrepScene p;
        p.Start();
        p.OpenTopics(oneVsOne);
        auto& single = OpenSingleTopic(p, "Sports");
        EXPECT_TRUE(p.S().playCategory->IsActiveSelf());
        EXPECT_TRUE(p.S().categorySelection->IsActiveSelf());
        EXPECT_EQ(single.GetCategory(), p.Tile("Sports")->category);
        EXPECT_EQ(single.GetReferenceToCategory(), p.Tile("Sports")->referenceToCategory);
        EXPECT_EQ(single.instanceCategoryName->text,
                  game::WordConversion::GetTranslation("Sports", "English", "Sports").name);
        // Each mode offers its own next step: teams pick words here, two players pick a language.
        // The other button must not be visible.
        EXPECT_EQ(single.instanceChooseWordsButton->IsActiveInHierarchy(), !oneVsOne);
        EXPECT_EQ(single.instanceChooseLanguageButton->IsActiveInHierarchy(), oneVsOne);

        ASSERT_TRUE(p.Press(p.S().playCategory, "Card/BackButton"));
        EXPECT_FALSE(p.S().playCategory->IsActiveSelf());
        EXPECT_TRUE(p.S().categorySelection->IsActiveSelf());
    }
}

TEST(SingleTopic, PlayChoosesTheTopicAndGoesOnWithoutStartingTheGameAgain) {
    PrepScene p;
    p.Start();
    p.OpenTopics(true);
    auto& board = game::ScoreBoardTwo::GetInstance();
    // Leaves a mark in the running game. Starting the game again would lose it, and the word count
    // at the end of the test would no longer be 1.
    board.EnterScore("kept", true, 1);
    OpenSingleTopic(p, "Technology");
    ASSERT_TRUE(p.Press(p.S().playCategory, "Card/PlayButton"));
    EXPECT_EQ(ChosenNames(), std::vector<std::string>{"Technology"});
    EXPECT_FALSE(p.S().playCategory->IsActiveSelf());
    EXPECT_FALSE(p.S().categorySelection->IsActiveSelf());
    EXPECT_TRUE(p.S().roundMenu->IsActiveSelf());
    ASSERT_EQ(board.rounds[0].subrounds[0].TotalWordsShown.size(), 1u);  // same game
    EXPECT_TRUE(board.gameInProgress);
}

TEST(SingleTopic, TooFewWordsAreRefusedOnEveryWayOnAndTheChoiceIsLeftAlone) {
    for (const char* way : {"Card/PlayButton", "Card/ChooseLanguageButton"}) {
        SCOPED_TRACE(way);
        PrepScene p;
        p.WriteUserTopics({Topic("Tiny", 2)});
        p.Start();
        // The minimum is 5 and Tiny has 2 words, so both buttons have to refuse.
        p.OpenTopics(true, 2, 5);
        OpenSingleTopic(p, "Tiny");
        ASSERT_TRUE(p.Press(p.S().playCategory, way));
        EXPECT_TRUE(p.S().alertBox->IsActiveSelf());
        EXPECT_EQ(p.S().alertBoxManager->instanceTitle->text, p.Text("Not Enough Words"));
        EXPECT_EQ(p.S().alertBoxManager->instanceMessage->text,
                  p.Text("Please add at least 5 words in the selected topic to play game!"));
        EXPECT_TRUE(p.S().playCategory->IsActiveSelf());
        EXPECT_TRUE(p.S().categorySelection->IsActiveSelf());
        EXPECT_FALSE(p.S().roundMenu->IsActiveSelf());
        EXPECT_FALSE(p.S().oneOnOneLanguage->IsActiveSelf());
        // The check comes before the topic is chosen, so a refusal leaves the list as empty as it
        // was.
        EXPECT_TRUE(ChosenNames().empty());
    }
}

TEST(SingleTopic, ChooseLanguageStartsTheTurnInTheChosenLanguage) {
    PrepScene p;
    p.Start();
    p.OpenTopics(true);
    OpenSingleTopic(p, "Animals");
    ASSERT_TRUE(p.Press(p.S().playCategory, "Card/ChooseLanguageButton"));
    ASSERT_TRUE(p.S().oneOnOneLanguage->IsActiveSelf());
    EXPECT_FALSE(p.S().categorySelection->IsActiveSelf());
    auto* farsi = p.S().oneOnOneLanguage->Find<platform::Toggle>("Languages/FarsiToggle");
    ASSERT_TRUE(farsi->Click());

    // Back and forth keeps the topic: the single-topic screen chooses it again.
    ASSERT_TRUE(p.Press(p.S().oneOnOneLanguage, "BackButton"));
    EXPECT_TRUE(p.S().playCategory->IsActiveSelf());
    EXPECT_TRUE(p.S().categorySelection->IsActiveSelf());
    ASSERT_TRUE(p.Press(p.S().playCategory, "Card/ChooseLanguageButton"));
    // Picked once more after the screen was opened a second time, so the language checked below
    // comes from this visit.
    ASSERT_TRUE(farsi->Click());

    auto& board = game::ScoreBoardTwo::GetInstance();
    ASSERT_TRUE(p.Press(p.S().oneOnOneLanguage, "NextButton"));
    // Only the acting side, place 0 in the first turn, gets the chosen language. The other player
    // keeps English.
    EXPECT_EQ(board.languagePreferred[0], game::Language::FARSI);
    EXPECT_EQ(board.languagePreferred[1], game::Language::ENGLISH);
    EXPECT_FALSE(p.S().oneOnOneLanguage->IsActiveSelf());
    // The announcements come first, as for every turn; start deals the first word.
    ASSERT_TRUE(p.S().roundMenu->IsActiveSelf());
    // The order matters: the round's announcement has to be tapped away before the turn's start
    // button can be pressed, and the play screen is active only after the time run below.
    ASSERT_TRUE(p.t.PressAfterPause(p.S().roundMenu, "TapArea"));
    ASSERT_TRUE(p.t.PressAfterPause(p.S().turnMenu, "StartButton"));
    p.t.Run(3.5f);
    ASSERT_TRUE(p.S().playScreen->IsActiveSelf());
    auto* play = p.S().playScreenManager;
    // Must stop the test when no word was dealt, as the next line reads through the pointer.
    ASSERT_NE(play->currentWordShownAtPresent, nullptr);
    EXPECT_EQ(play->currentWordShownAtPresent->category, "Animals");
    EXPECT_EQ(play->language, game::Language::FARSI);
}

TEST(WordSelection, ListsTheTopicsWordsUntickedAndNeedsThreeToGoOn) {
    PrepScene p;
    p.WriteUserTopics({Topic("Five", 5)});
    p.Start();
    p.OpenTopics(false);
    OpenSingleTopic(p, "Five");
    ASSERT_TRUE(p.Press(p.S().playCategory, "Card/ChooseWordsButton"));
    auto* words = p.S().wordSelectionScreenManager;
    ASSERT_TRUE(p.S().wordSelection->IsActiveSelf());
    EXPECT_FALSE(p.S().categorySelection->IsActiveSelf());
    EXPECT_FALSE(p.S().playCategory->IsActiveSelf());
    auto rows = Rows(p);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0]->toggleLabel->text, "Five word 1");
    EXPECT_EQ(Ticked(p), 0);

    for (int i : {0, 2}) ASSERT_TRUE(rows[i]->toggle->Click());
    // Three ticks are needed. With rows 0 and 2 ticked, next leaves the screen as it is, and it
    // does so without an alert, unlike a topic with too few words.
    ASSERT_TRUE(p.Press(p.S().wordSelection, "Buttons/NextButton"));  // two are not enough
    EXPECT_TRUE(p.S().wordSelection->IsActiveSelf());
    EXPECT_FALSE(p.S().alertBox->IsActiveSelf());
    // The ticked words are collected even when next refuses, but the topic is not chosen yet.
    EXPECT_EQ(words->GetSelectedCategoryWord()->listOfWords.size(), 2u);
    EXPECT_TRUE(ChosenNames().empty());

    ASSERT_TRUE(rows[4]->toggle->Click());
    ASSERT_TRUE(p.Press(p.S().wordSelection, "Buttons/NextButton"));
    EXPECT_FALSE(p.S().wordSelection->IsActiveSelf());
    EXPECT_TRUE(p.S().languageSelection->IsActiveSelf());
    const auto& ticked = words->GetSelectedCategoryWord()->listOfWords;
    ASSERT_EQ(ticked.size(), 3u);
    // Rows 0, 2 and 4 are ticked, so the third ticked word is word 4 of the topic.
    EXPECT_EQ(ticked[2], words->category->listOfWords[4]);  // the topic's own words, in its order

    // The coming turn deals the whole topic, the ticked words first.
    const auto& chosen = game::CategoryManager::ins->SelectedCategories;
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0], words->category);
    // Handed on by name, in the topic's order: rows 0, 2 and 4 are words 1, 3 and 5.
    EXPECT_EQ(game::CategoryManager::ins->chosenWords,
              (std::vector<std::string>{"Five word 1", "Five word 3", "Five word 5"}));
    // Ticking three words must not shorten the topic itself, which still has its five.
    EXPECT_EQ(words->category->listOfWords.size(), 5u);
}

TEST(WordSelection, SelectAllAlternatesByItsOwnLastPress) {
    PrepScene p;
    p.Start();
    p.OpenTopics(false);
    OpenSingleTopic(p, "Food");
    ASSERT_TRUE(p.Press(p.S().playCategory, "Card/ChooseWordsButton"));
    const int all = static_cast<int>(Rows(p).size());
    ASSERT_GT(all, 3);
    auto press = [&] { EXPECT_TRUE(p.Press(p.S().wordSelection, "Buttons/SelectAllButton")); };
    press();
    EXPECT_EQ(Ticked(p), all);
    press();
    EXPECT_EQ(Ticked(p), 0);
    // The last press unticked everything, so the next one ticks, even though every row is already
    // on. Deciding by the state of the rows would untick them here and fail the check for all.
    for (WordWithToggleView* row : Rows(p)) row->SetOnToggle();  // every row by hand
    press();
    EXPECT_EQ(Ticked(p), all);
    press();
    EXPECT_EQ(Ticked(p), 0);
}

TEST(WordSelection, ANewListForgetsEarlierTicksAndBackReturnsToTheTopic) {
    PrepScene p;
    p.WriteUserTopics({Topic("Four", 4), Topic("Six", 6)});
    p.Start();
    p.OpenTopics(false);
    auto* words = p.S().wordSelectionScreenManager;
    OpenSingleTopic(p, "Four");
    ASSERT_TRUE(p.Press(p.S().playCategory, "Card/ChooseWordsButton"));
    ASSERT_TRUE(p.Press(p.S().wordSelection, "Buttons/SelectAllButton"));
    // Taken before another topic is opened, because words->category changes with the list and the
    // first topic is needed again below.
    const auto four = words->category;

    ASSERT_TRUE(p.Press(p.S().wordSelection, "BackButton"));
    EXPECT_FALSE(p.S().wordSelection->IsActiveSelf());
    EXPECT_TRUE(p.S().playCategory->IsActiveSelf());
    EXPECT_TRUE(p.S().categorySelection->IsActiveSelf());
    ASSERT_TRUE(p.Press(p.S().playCategory, "Card/BackButton"));

    OpenSingleTopic(p, "Six");
    ASSERT_TRUE(p.Press(p.S().playCategory, "Card/ChooseWordsButton"));
    ASSERT_EQ(Rows(p).size(), 6u);
    // The rows must hold the new topic's words; a matching count alone would not show that.
    EXPECT_EQ(Rows(p)[0]->recievedWord->category, "Six");
    EXPECT_EQ(Ticked(p), 0);

    // Fills the list directly, without going through the screens. All of Four was ticked before,
    // and the marks sit on the word objects, so they have to be cleared when the list is filled.
    words->AssignData(four, 0);  // the first topic again: its words come back unticked
    ASSERT_EQ(Rows(p).size(), 4u);
    EXPECT_EQ(Ticked(p), 0);
    for (const auto& w : four->listOfWords) EXPECT_FALSE(w->isSelected);
}

TEST(WordSelection, TheTeamsLanguageScreenAfterTheWordsLeadsIntoTheTurn) {
    PrepScene p;
    p.Start();
    p.OpenTopics(false);
    OpenSingleTopic(p, "Places");
    ASSERT_TRUE(p.Press(p.S().playCategory, "Card/ChooseWordsButton"));
    auto rows = Rows(p);
    // Four ticks, one more than the three that next asks for.
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(rows[i]->toggle->Click());
    ASSERT_TRUE(p.Press(p.S().wordSelection, "Buttons/NextButton"));
    ASSERT_TRUE(p.S().languageSelection->IsActiveSelf());

    // Its back returns to the words, still ticked; next again comes back here.
    ASSERT_TRUE(p.Press(p.S().languageSelection, "BackButton"));
    // The same back button leads to the teams' set-up and ends the game when the screen was
    // entered from there. Coming from the words, it must return to them and keep the game running.
    EXPECT_TRUE(p.S().wordSelection->IsActiveSelf());
    EXPECT_FALSE(p.S().teamGamePlaySettings->IsActiveSelf());
    EXPECT_TRUE(game::ScoreBoardTwo::GetInstance().gameInProgress);
    // Coming back does not fill the list anew, so the ticks are kept, and next works at once
    // without ticking again.
    EXPECT_EQ(Ticked(p), 4);
    ASSERT_TRUE(p.Press(p.S().wordSelection, "Buttons/NextButton"));

    ASSERT_TRUE(p.Press(p.S().languageSelection, "NextButton"));
    EXPECT_FALSE(p.S().languageSelection->IsActiveSelf());
    EXPECT_FALSE(p.S().categorySelection->IsActiveSelf());
    EXPECT_TRUE(p.S().roundMenu->IsActiveSelf());
    // Next was pressed twice on the word screen, yet the topic is chosen once and the four words
    // are not doubled.
    ASSERT_EQ(game::CategoryManager::ins->SelectedCategories.size(), 1u);
    EXPECT_EQ(game::CategoryManager::ins->chosenWords.size(), 4u);
}

TEST(WordSelection, APlayersPersianTopicAndWordsAreShownInDisplayOrder) {
    // Typed in Persian, stored in reading order, with no translation to come back from.
    const std::string fruit = "\u0645\u06CC\u0648\u0647";
    const std::string apple = "\u0633\u06CC\u0628";
    for (const std::string language : {"English", "Farsi"}) {
        SCOPED_TRACE(language);
        PrepScene p;
        auto topic = Topic(fruit, 3);
        // Marks the topic as Persian. Its second word is in Latin letters, so the two kinds of
        // name can be compared in one list.
        topic->categoryLanguage = "Farsi";
        topic->listOfWords[0]->name = apple;
        topic->listOfWords[1]->name = "Kiwi";
        p.WriteUserTopics({topic});
        p.Start(language);
        // The tile is then looked up by the stored name, not by the text on its label, which is in
        // display order.
        p.OpenTopics(false);

        auto& single = OpenSingleTopic(p, fruit);
        // The same shaped text is expected with either interface language, because the name's own
        // letters call for it and not the language of the menus.
        EXPECT_EQ(single.instanceCategoryName->text, game::FarsiFormat::ShapeForDisplay(fruit));
        ASSERT_TRUE(p.Press(p.S().playCategory, "Card/ChooseWordsButton"));
        EXPECT_EQ(p.S().wordSelectionScreenManager->instanceCategoryName->text,
                  game::FarsiFormat::ShapeForDisplay(fruit));
        const auto rows = Rows(p);
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_EQ(rows[0]->toggleLabel->text, game::FarsiFormat::ShapeForDisplay(apple));
        EXPECT_EQ(rows[1]->toggleLabel->text, "Kiwi");  // Latin letters: as typed
    }
}
