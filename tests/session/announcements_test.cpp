/*
 * Walks a turn from its round and turn announcements through the start countdown to the play
 * screen. Switching a menu's element on makes its manager fill the labels, so each test sets the
 * board, the language and the chosen topic first and reads the texts afterwards. Time moves only
 * when a test runs frames or presses a button, which lets the countdown be checked second by
 * second. The last tests in the flow open the quit question midway, and one reads the shipped
 * topics to check how their instructions wrap.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "localisation/MixedScript.h"
#include "localisation/UILocalizationManager.h"
#include "localisation/UiKey.h"
#include "platform/ui/Element.h"
#include "platform/ui/Label.h"
#include "preparation/CategoryManager.h"
#include "session/RoundManager.h"
#include "session/TurnFixture.h"
#include "session/TurnManager.h"
#include "test_support/TestGame.h"

using namespace game;
using turn_test::Numbered;
using turn_test::Topic;
using turn_test::TurnGame;

namespace {

// Serves both as the English text shown as it stands and as the key for its Farsi text. Its exact
// spelling matters: with the capital A it wraps at 12, while the lower-case spelling in the table
// below gets 20.
const std::string kSports = "Act out these sports without speaking!";

// The topic screen's choice, as its play button leaves it.
void Choose(TurnGame& g, const CategoryPtr& topic) {
    // A fatal assertion leaves only this helper, not the test that called it, and can be used here
    // because the helper returns void.
    ASSERT_NE(g.S().categoryManager, nullptr);
    g.S().categoryManager->SelectedCategories = {topic};
}

}  // namespace

TEST(Announcements, ARoundIsAnnouncedOnlyAtItsFirstTurn) {
    TurnGame g(10, 60, /*oneVsOne=*/false, /*rounds=*/2, /*teams=*/3);
    Choose(g, Topic("Sports", Numbered("s", 10), false, "", kSports));

    // Sub-rounds count from zero, so 1 is the second team's turn. The round menu then closes
    // itself at once and hands over to the turn menu.
    g.board().currentActiveSubRound = 1;
    g.S().roundMenu->SetActive(true);
    EXPECT_FALSE(g.S().roundMenu->IsActiveSelf());
    ASSERT_TRUE(g.S().turnMenu->IsActiveSelf());
    EXPECT_EQ(g.S().turnManager->instanceTurnNumberTop->text, "Team 2 turn");
    EXPECT_EQ(g.S().turnManager->instanceTurnNumberMiddle->text, kSports);
    EXPECT_EQ(g.S().turnManager->instanceTurnNumberTop->fontSize, 80);
    EXPECT_FALSE(g.S().turnManager->instanceContinueTimerText->IsActiveSelf());
    // Only a shown announcement moves the round to INPROGRESS, so skipping it leaves the status as
    // it was.
    EXPECT_EQ(g.board().rounds[0].isThisRoundCompleted, GAMECYCLE::NOTSTARTED);
    // Closed by hand so that the check after the next announcement proves the round menu does not
    // open the turn menu before it is tapped.
    g.S().turnMenu->SetActive(false);

    // Rounds count from zero too: index 1 reads "Round 2", and sub-round 0 is the first turn,
    // which does get the announcement.
    g.board().currentActiveRound = 1;
    g.board().currentActiveSubRound = 0;
    g.S().roundMenu->SetActive(true);
    ASSERT_TRUE(g.S().roundMenu->IsActiveSelf());
    EXPECT_FALSE(g.S().turnMenu->IsActiveSelf());
    RoundManager& round = *g.S().roundManager;
    EXPECT_EQ(round.instanceRoundName->text, "Round 2");
    EXPECT_EQ(round.instanceMiddleText->text, "Round 2");
    EXPECT_EQ(round.instanceRoundName->fontSize, 80);
    EXPECT_EQ(round.instanceMiddleText->fontSize, 280);
    EXPECT_EQ(g.board().rounds[1].isThisRoundCompleted, GAMECYCLE::INPROGRESS);

    ASSERT_TRUE(g.t.PressAfterPause(g.S().roundMenu, "TapArea"));
    EXPECT_FALSE(g.S().roundMenu->IsActiveSelf());
    EXPECT_TRUE(g.S().turnMenu->IsActiveSelf());
    EXPECT_EQ(g.S().turnManager->instanceTurnNumberTop->text, "Team 1 turn");
}

TEST(Announcements, FarsiTitlesPutTheNumberFirstAndInstructionsAreWrappedByTopic) {
    TurnGame g(10, 60, /*oneVsOne=*/true);
    PreferenceManager::SetActiveLanguage("Farsi");
    // The dictionary is built again after the language changes and before a screen opens, because
    // the screens take their texts from it when they are switched on.
    UILocalizationManager::ins->ConstructDictionary();
    Choose(g, Topic("Sports", Numbered("s", 10), false, "", kSports));
    const UILocalizationManager& texts = *UILocalizationManager::ins;

    g.S().roundMenu->SetActive(true);
    // Farsi has its own sizes: 130 for the name and 120 for the middle text, where English uses 80
    // and 280.
    EXPECT_EQ(g.S().roundManager->instanceRoundName->fontSize, 130);
    EXPECT_EQ(g.S().roundManager->instanceMiddleText->fontSize, 120);
    EXPECT_EQ(g.S().roundManager->instanceMiddleText->text, texts.GetAppropriateText("Round", 1));
    ASSERT_TRUE(g.t.PressAfterPause(g.S().roundMenu, "TapArea"));

    TurnManager& turn = *g.S().turnManager;
    EXPECT_EQ(turn.instanceTurnNumberTop->fontSize, 110);
    const std::string title = turn.instanceTurnNumberTop->text;
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // title begins with the number and a space.
    EXPECT_EQ(title.rfind(texts.GetAppropriateNumber(1) + " ", 0), 0u) << title;
    EXPECT_EQ(title.find("{}"), std::string::npos) << title;
    EXPECT_EQ(title.find("Player"), std::string::npos) << title;
    // The expected text is looked up first and wrapped second, at 12, the length that belongs to
    // the sports instruction.
    EXPECT_EQ(turn.instanceTurnNumberMiddle->text,
              texts.AddNewline(texts.GetAppropriateText(UiKey::AtRunTime(kSports)), 12));

    // Lengths are found by exact text. The typographic apostrophe gives 12 but the plain one gives
    // 20, and the missing space after "screen." is part of its key. Texts that match nothing, the
    // empty one included, get 20.
    struct Case {
        const char* description;
        int k;
    } cases[] = {
        {"Try to act out the sayings without speaking!", 15},
        {"Do your best impression without using any of the words showing on the screen.To make "
         "it more fun, try humming!",
         25},
        {"Try to act out the words without speaking!", 10},
        {"Act out these common places without speaking!", 12},
        {"Without speaking, describe what\u2019s taking place!", 12},
        {"Without speaking, describe what's taking place!", 20},
        {"Act out the words you see on the screen!", 12},
        {"act out these sports without speaking!", 20},
        {"", 20},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TurnManager::InstructionWrapLength(c.description), c.k) << c.description;
}

// A player's topic named in Latin letters: the Farsi sentence naming it still reads from its
// right, the name whole and in its own order, through the turn screen's own line breaks.
TEST(Announcements, AFarsiInstructionNamingALatinTopicReadsInOrder) {
    TurnGame g(10, 60, /*oneVsOne=*/true);
    PreferenceManager::SetActiveLanguage("Farsi");
    UILocalizationManager::ins->ConstructDictionary();
    const UILocalizationManager& texts = *UILocalizationManager::ins;
    // The sentence is taken before Arabic shaping, in logical order, so it can serve as the
    // reference for what the label shows.
    std::string sentence =
        texts.GetAppropriateTextWithoutArabicFix("Act out the words of {} without speaking!");
    // Without the placeholder the replace below would be given npos as its position and throw.
    ASSERT_NE(sentence.find("{}"), std::string::npos);
    for (const std::string name : {"Harry Potter", "Star Wars 2", "The Lord of the Rings"}) {
        // No description is given here, so the turn screen builds the instruction from the topic's
        // name.
        Choose(g, Topic(name, Numbered("w", 10)));
        g.S().turnMenu->SetActive(true);
        std::string logical = sentence;
        logical.replace(logical.find("{}"), 2, name);
        const std::string shown = g.S().turnManager->instanceTurnNumberMiddle->text;
        EXPECT_EQ(mixed_script::ReadingOrderFault(logical, mixed_script::SplitLines(shown)), "")
            << name;
        // The inner searches find the second space: the five-word name has it at 8, giving "The
        // Lord". A two-word name has none, so npos makes substr return the whole name.
        EXPECT_NE(shown.find(name.substr(0, name.find(' ', name.find(' ') + 1))), std::string::npos)
            << name << ": its first words on one line";
        // The menu has to be closed so that switching it on for the next name fills the label
        // again.
        g.S().turnMenu->SetActive(false);
    }
}

TEST(Announcements, StartCountsThreeTwoOneWithTheClockAndOpensThePlayScreen) {
    TurnGame g(10, 60);
    Choose(g, Topic("A", Numbered("w", 10)));
    g.S().turnMenu->SetActive(true);
    TurnManager& turn = *g.S().turnManager;
    EXPECT_TRUE(turn.instanceTurnNumberMiddle->IsActiveSelf());
    ASSERT_TRUE(g.t.PressAfterPause(g.S().turnMenu, "StartButton"));
    EXPECT_FALSE(turn.instanceStartButton->interactable);
    // The digit's disc has the card to itself.
    EXPECT_FALSE(turn.instanceTurnNumberMiddle->IsActiveSelf());
    EXPECT_TRUE(g.t.audio.music.muted);
    ASSERT_NE(g.play().currentWordShownAtPresent, nullptr);  // dealt before the screen opens
    EXPECT_EQ(g.t.audio.effects.played, (std::vector<std::string>{"audio/clock"}));
    // The first digit is read before any time has passed; the loop adds one more after each
    // second.
    std::vector<std::string> digits{turn.instanceContinueTimerText->text};
    // Counted after the press, so stops made while starting are left out and only one made during
    // the count would show.
    const int stops = g.t.audio.effects.stops;
    // Two seconds bring "2" and "1" with the play screen still closed; the third second, after the
    // loop, opens it.
    for (int second = 0; second < 2; ++second) {
        g.t.Run(1);
        digits.push_back(turn.instanceContinueTimerText->text);
        EXPECT_FALSE(g.S().playScreen->IsActiveSelf());
    }
    EXPECT_EQ(digits, (std::vector<std::string>{"3", "2", "1"}));
    EXPECT_EQ(g.t.audio.effects.stops, stops);
    g.t.Run(1);
    EXPECT_TRUE(g.S().playScreen->IsActiveSelf());
    EXPECT_FALSE(g.S().turnMenu->IsActiveSelf());
    EXPECT_GT(g.t.audio.effects.stops, stops);
}

TEST(Announcements, QuittingDuringTheCountdownStopsItAndThePlayScreenNeverOpens) {
    TurnGame g(10, 60);
    Choose(g, Topic("A", Numbered("w", 10)));
    g.S().turnMenu->SetActive(true);
    ASSERT_TRUE(g.t.PressAfterPause(g.S().turnMenu, "StartButton"));
    // Halfway through the second digit, with about 1.5 of the three seconds left.
    g.t.Run(1.5f);
    ASSERT_TRUE(g.t.Press(g.S().turnMenu, "QuitButton"));
    ASSERT_TRUE(g.t.Press(g.S().quitPopUp, "Card/YesButton"));
    EXPECT_FALSE(g.S().turnMenu->IsActiveSelf());
    EXPECT_FALSE(g.t.audio.effects.playing);
    EXPECT_FALSE(g.board().gameInProgress);
    EXPECT_FALSE(g.t.audio.music.muted);
    // Four seconds is well beyond what was left, so a countdown still running would have opened
    // the play screen by now.
    g.t.Run(4);
    EXPECT_FALSE(g.S().playScreen->IsActiveSelf());
    EXPECT_FALSE(g.S().turnManager->continueCounter);
}

TEST(Announcements, TheCountdownHoldsWhileTheQuitQuestionIsOpenAndGoesOnAfterNo) {
    TurnGame g(10, 60);
    Choose(g, Topic("A", Numbered("w", 10)));
    g.S().turnMenu->SetActive(true);
    ASSERT_TRUE(g.t.PressAfterPause(g.S().turnMenu, "StartButton"));
    g.t.Run(1.5f);  // "2" is showing
    ASSERT_TRUE(g.t.Press(g.S().turnMenu, "QuitButton"));
    // Longer than the rest of the countdown, so only a real hold keeps the counter at 2.
    g.t.Run(5);
    EXPECT_FALSE(g.S().playScreen->IsActiveSelf()) << "the turn opened beneath the question";
    EXPECT_EQ(g.S().turnManager->counter, 2);
    ASSERT_TRUE(g.t.Press(g.S().quitPopUp, "Card/NoButton"));
    // About 1.5 seconds remain after No: 1.2 is too short to finish them, and 2.4 in all is
    // enough.
    g.t.Run(1.2f);
    EXPECT_FALSE(g.S().playScreen->IsActiveSelf());
    g.t.Run(1.2f);
    EXPECT_TRUE(g.S().playScreen->IsActiveSelf());
    // The turn has then run for roughly 0.9 seconds, leaving about 59.1; had it also run during
    // the five-second question, it would be far below 58.
    EXPECT_GT(g.play().defaultDuration, 58.f) << "the turn's time ran beneath the question";
}

// Every shipped topic's instruction has its own wrap length: one that falls back to the default
// is wrapped too wide in Farsi and broken again by the label into orphan lines.
TEST(Announcements, EveryShippedInstructionHasItsOwnFarsiWrap) {
    std::ifstream in(test_support::AssetsDir() +
                     "/XMLSerialization/gamedefault/AllCategories.json");
    ASSERT_TRUE(in) << "the shipped topics are missing";
    const auto shipped = nlohmann::json::parse(in);
    const auto& topics = shipped.at("allCategoriesWithWords").at("listOfCategories");
    // An empty list would let the loop below pass without checking a topic.
    ASSERT_FALSE(topics.empty());
    for (const auto& topic : topics) {
        const std::string description = topic.at("description");
        // 20 is the fallback length, so a new topic needs an entry of its own in the wrap lengths,
        // with a value other than 20.
        EXPECT_NE(TurnManager::InstructionWrapLength(description), 20)
            << topic.at("categoryName") << ": " << description;
    }
}
