/*
 * These tests play whole games by pressing the screens' own buttons, then read the score board to
 * see what the game recorded. Match carries the shared steps: a start helper leads from the main
 * menu into a game, ExpectTopicScreenFor checks whose turn it is, ChooseAndPlay picks a topic, and
 * PlayTurn answers until the turn closes. The order matters, since each helper asserts that the
 * screen it needs is up and leaves the next one open. Sides are counted from 1 in the headings but
 * from 0 in the board's arrays. A fatal failure inside a helper ends only that helper, so calls
 * are wrapped in ASSERT_NO_FATAL_FAILURE to stop the test too.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "localisation/UILocalizationManager.h"
#include "platform/ui/Toggle.h"
#include "preparation/CategoryManager.h"
#include "preparation/CategoryView.h"
#include "preparation/Extension.h"
#include "preparation/WordSelectionScreenManager.h"
#include "session/PlayScreenManager.h"
#include "session/ScoreBoardTwo.h"
#include "preferences/PreferenceManager.h"
#include "test_support/FlowGame.h"

using game::ScoreBoardTwo;

namespace {

// A whole game played through the real screens with the real buttons, from the main menu.
class Match : public test_support::FlowGame {
  public:
    Match() { t.Start(); }



    // Main menu to the first topic screen of a two-player game.
    void StartTwoPlayers() {
        ASSERT_NO_FATAL_FAILURE(Press(S().mainMenu, "OneOnOneButton"));
        ASSERT_NO_FATAL_FAILURE(Press(S().gamePlaySettings, "NextButton"));
        t.Frame();
    }
    // Main menu to the teams' language screen of a game of `teams`.
    void StartTeams(int teams) {
        ASSERT_NO_FATAL_FAILURE(Press(S().mainMenu, "TeamPlayButton"));
        ASSERT_NO_FATAL_FAILURE(
            Tap(S().teamGamePlaySettings, teams == 3 ? "TeamsCard/TeamToggles/ThreeTeamsToggle"
                                                     : "TeamsCard/TeamToggles/TwoTeamsToggle"));
        ASSERT_NO_FATAL_FAILURE(Press(S().teamGamePlaySettings, "NextButton"));
        ASSERT_TRUE(S().languageSelection->IsActiveSelf());
    }

    // The topic screen as the side about to choose sees it: the heading names who chooses for whom.
    void ExpectTopicScreenFor(int actingSide) {
        ASSERT_TRUE(S().categorySelection->IsActiveSelf());
        // The side before the player in turn order does not choose; the next one does, wrapping at
        // the end. With two players and side 1 acting, 1 % 2 + 1 gives "Player 2: Choose a Topic
        // for Player 1". With three teams and side 3 acting, 3 % 3 + 1 gives "Team 1: Choose a
        // Topic for Team 3".
        const int sides = Board().numberOfTeams;
        const std::string side = Board().IsGameOneVsOne() ? "Player " : "Team ";
        const std::string key = side + std::to_string(actingSide % sides + 1) +
                                ": Choose a Topic for " + side + std::to_string(actingSide);
        EXPECT_EQ(S().categoryManager->instanceDisclaimer->text, Text(game::UiKey::AtRunTime(key)));
        // Nothing may be carried over from the previous turn's choice, and without a choice Play
        // has to stay disabled.
        EXPECT_TRUE(S().categoryManager->SelectedCategories.empty());
        EXPECT_FALSE(S().categoryManager->instancePlayButton->interactable);
    }

    // The index wraps around the number of tiles, so k may exceed it, but the list must not be
    // empty because the remainder would then divide by zero.
    game::CategoryView* Tile(size_t k) {
        const auto& tiles = S().categoryManager->m_CategoryView_List;
        return tiles.at(k % tiles.size());
    }

    // Topic screen: choose tile k and play.
    void ChooseAndPlay(size_t k) {
        // The tile has to be selected first, as Play is disabled while no topic is chosen; a frame
        // runs between the two clicks.
        ASSERT_TRUE(Tile(k)->selectionToggle->Click());
        t.Frame();
        ASSERT_NO_FATAL_FAILURE(Press(S().categorySelection, "PlayButton"));
        ASSERT_FALSE(S().categorySelection->IsActiveSelf());
    }

    // Round announcement (first turn of a round only), turn announcement, countdown, then one
    // answer per entry: true correct, false wrong. The turn closes after the last one.
    void PlayTurn(const std::vector<bool>& answers, bool expectRoundAnnouncement) {
        // A mismatch here is recorded without ending the turn: the branch below follows what is
        // really on screen, so the rest of the turn can still be checked.
        EXPECT_EQ(S().roundMenu->IsActiveSelf(), expectRoundAnnouncement);
        if (S().roundMenu->IsActiveSelf()) {
            ASSERT_NO_FATAL_FAILURE(PressAfterPause(S().roundMenu, "TapArea"));
        }
        ASSERT_TRUE(S().turnMenu->IsActiveSelf());
        ASSERT_NO_FATAL_FAILURE(PressAfterPause(S().turnMenu, "StartButton"));
        // The countdown must finish within this run, because the answer buttons belong to the play
        // screen that replaces the turn menu.
        t.Run(3.5f);
        ASSERT_FALSE(S().turnMenu->IsActiveSelf());
        ASSERT_TRUE(S().playScreen->IsActiveSelf());
        for (bool correct : answers)
            ASSERT_NO_FATAL_FAILURE(
                PressAfterPause(S().playScreen, correct ? "Controls/Answers/CorrectButton"
                                                        : "Controls/Answers/WrongButton"));
        // The list must hold exactly one answer per word of the turn. With a shorter list the play
        // screen would still be open here, and with a longer one a press would come after it had
        // closed.
        ASSERT_FALSE(S().playScreen->IsActiveSelf());
        t.Frame();
    }

    // Both indices count from 0, so the second player's first turn is Correct(0, 1). The count
    // comes from the board's own word records and not from the answers the test pressed.
    int Correct(int round, int side) {
        int n = 0;
        for (const auto& r : Board().rounds[round].subrounds[side].TotalWordsShown)
            n += r.isCorrectlyAnswered ? 1 : 0;
        return n;
    }

};

}  // namespace

TEST(GameFlow, TwoPlayersPlayAWholeGameAndAReplay) {
    Match m;
    m.StartTwoPlayers();
    // A reference, not a copy, so later checks see the board as the game changes it, including
    // after the replay.
    auto& board = m.Board();
    ASSERT_TRUE(board.gameInProgress);
    ASSERT_TRUE(board.IsGameOneVsOne());
    const int words = game::PreferenceManager::GetNumberWords();
    // The answer lists below are written out with three entries each, so the test depends on this
    // setting.
    ASSERT_EQ(words, 3);
    ASSERT_EQ(board.numberOfRounds, 2);

    // Round 1, player 1.
    ASSERT_NO_FATAL_FAILURE(m.ExpectTopicScreenFor(1));
    ASSERT_NO_FATAL_FAILURE(m.ChooseAndPlay(0));
    ASSERT_NO_FATAL_FAILURE(m.PlayTurn({true, true, false}, true));

    // Player 2: back now asks first; no and close leave everything as it was.
    ASSERT_NO_FATAL_FAILURE(m.ExpectTopicScreenFor(2));
    // Both ways of declining are tried in the same turn, and the game has to be playable from the
    // same topic screen afterwards.
    for (const char* answer : {"Card/NoButton", "Card/CloseButton"}) {
        ASSERT_NO_FATAL_FAILURE(m.Press(m.S().categorySelection, "BackButton"));
        ASSERT_TRUE(m.S().quitPopUp->IsActiveSelf());
        ASSERT_NO_FATAL_FAILURE(m.Press(m.S().quitPopUp, answer));
        EXPECT_FALSE(m.S().quitPopUp->IsActiveSelf());
        EXPECT_TRUE(m.S().categorySelection->IsActiveSelf());
        EXPECT_TRUE(board.gameInProgress);
    }
    ASSERT_NO_FATAL_FAILURE(m.ChooseAndPlay(5));
    ASSERT_NO_FATAL_FAILURE(m.PlayTurn({true, false, false},
                                       false));  // later turns of a round pass the announcement by

    // Round 2; player 2 goes through the single-topic screen and its language choice.
    ASSERT_NO_FATAL_FAILURE(m.ExpectTopicScreenFor(1));
    ASSERT_NO_FATAL_FAILURE(m.ChooseAndPlay(3));
    ASSERT_NO_FATAL_FAILURE(m.PlayTurn({false, false, false}, true));
    ASSERT_NO_FATAL_FAILURE(m.ExpectTopicScreenFor(2));
    // The button on the tile itself opens the single-topic screen, so this turn does not use
    // ChooseAndPlay. Next on the language screen then leads straight to the turn announcement,
    // where PlayTurn takes over.
    ASSERT_TRUE(m.Tile(7)->element()->Find<platform::Button>("PlayButton")->Click());
    m.t.Frame();
    ASSERT_NO_FATAL_FAILURE(m.Press(m.S().playCategory, "Card/ChooseLanguageButton"));
    ASSERT_NO_FATAL_FAILURE(m.Tap(m.S().oneOnOneLanguage, "Languages/FinglishToggle"));
    ASSERT_NO_FATAL_FAILURE(m.Press(m.S().oneOnOneLanguage, "NextButton"));
    // Index 1 is player 2, the side whose turn is being prepared.
    EXPECT_EQ(board.languagePreferred[1], game::Language::FINGLISH);
    ASSERT_NO_FATAL_FAILURE(m.PlayTurn({true, true, true}, false));

    ASSERT_TRUE(m.S().resultScreen->IsActiveSelf());
    EXPECT_FALSE(m.S().categorySelection->IsActiveSelf());
    EXPECT_FALSE(board.gameInProgress);
    // Wrong answers are recorded as well, so each of the four turns must hold three words whatever
    // its score.
    for (int r = 0; r < 2; ++r)
        for (int s = 0; s < 2; ++s)
            EXPECT_EQ(board.rounds[r].subrounds[s].TotalWordsShown.size(),
                      static_cast<size_t>(words));
    // Player 1 had two right answers in round 1 and none in round 2, which makes 2. Player 2 had
    // one and then three, which makes 4.
    EXPECT_EQ(m.Correct(0, 0) + m.Correct(1, 0), 2);
    EXPECT_EQ(m.Correct(0, 1) + m.Correct(1, 1), 4);

    // Replay: same mode and languages, straight back to the topic screen of a fresh game.
    ASSERT_NO_FATAL_FAILURE(m.Press(m.S().resultScreen, "Content/Ways/ReplayButton"));
    EXPECT_TRUE(board.gameInProgress);
    EXPECT_TRUE(board.IsGameOneVsOne());
    EXPECT_EQ(board.languagePreferred[1], game::Language::FINGLISH);
    // The languages survive a replay but the word records must not, or the old game's answers
    // would count in the new one.
    EXPECT_EQ(board.rounds[0].subrounds[0].TotalWordsShown.size(), 0u);
    ASSERT_NO_FATAL_FAILURE(m.ExpectTopicScreenFor(1));
    ASSERT_NO_FATAL_FAILURE(m.ChooseAndPlay(2));
    ASSERT_NO_FATAL_FAILURE(m.PlayTurn({true, true, true}, true));
    ASSERT_NO_FATAL_FAILURE(m.ExpectTopicScreenFor(2));
}

TEST(GameFlow, ThreeTeamsPlayAWholeGameWithTheirLanguagesAndChosenWords) {
    Match m;
    ASSERT_NO_FATAL_FAILURE(m.StartTeams(3));
    auto& board = m.Board();
    ASSERT_EQ(board.numberOfTeams, 3);
    ASSERT_NO_FATAL_FAILURE(m.Tap(m.S().languageSelection, "Teams/Team2/Languages/FarsiToggle"));
    ASSERT_NO_FATAL_FAILURE(m.Tap(m.S().languageSelection, "Teams/Team3/Languages/FinglishToggle"));
    ASSERT_NO_FATAL_FAILURE(m.Press(m.S().languageSelection, "NextButton"));
    // Team 1's language is never tapped, so English in the first place is what the screen offers
    // without a choice.
    EXPECT_EQ(board.languagePreferred,
              (std::array<game::Language, 3>{game::Language::ENGLISH, game::Language::FARSI,
                                             game::Language::FINGLISH}));
    m.t.Frame();

    // Back in the very first turn: to the set-up, no question, the game not under way.
    ASSERT_NO_FATAL_FAILURE(m.ExpectTopicScreenFor(1));
    ASSERT_NO_FATAL_FAILURE(m.Press(m.S().categorySelection, "BackButton"));
    EXPECT_FALSE(m.S().quitPopUp->IsActiveSelf());
    EXPECT_TRUE(m.S().teamGamePlaySettings->IsActiveSelf());
    EXPECT_FALSE(board.gameInProgress);
    ASSERT_NO_FATAL_FAILURE(m.Press(m.S().teamGamePlaySettings, "NextButton"));
    ASSERT_NO_FATAL_FAILURE(m.Tap(m.S().languageSelection, "Teams/Team2/Languages/FarsiToggle"));
    ASSERT_NO_FATAL_FAILURE(m.Tap(m.S().languageSelection, "Teams/Team3/Languages/FinglishToggle"));
    ASSERT_NO_FATAL_FAILURE(m.Press(m.S().languageSelection, "NextButton"));
    m.t.Frame();
    ASSERT_TRUE(board.gameInProgress);

    const int words = game::PreferenceManager::GetNumberWords();
    // The round counts from 0 to match the board, the team from 1 to match the headings. Six turns
    // are played in all.
    for (int round = 0; round < 2; ++round) {
        for (int team = 1; team <= 3; ++team) {
            SCOPED_TRACE("round " + std::to_string(round + 1) + " team " + std::to_string(team));
            ASSERT_NO_FATAL_FAILURE(m.ExpectTopicScreenFor(team));
            if (round == 1 && team == 2) {
                // This team picks its words: only the ticked ones are dealt.
                ASSERT_TRUE(m.Tile(4)->element()->Find<platform::Button>("PlayButton")->Click());
                m.t.Frame();
                ASSERT_NO_FATAL_FAILURE(m.Press(m.S().playCategory, "Card/ChooseWordsButton"));
                auto* holder = m.S().wordSelectionScreenManager->instanceWordViewHolder;
                std::set<std::string> ticked;
                // Four words are ticked for a turn of three, so one ticked word is left over while
                // no unticked word may appear.
                for (size_t i = 0; i < 4; ++i) {
                    auto* row = game::Extension::GetToggleView(holder->Child(i));
                    ASSERT_TRUE(row->toggle->Click());
                    // The name is noted while the row is at hand, for comparison with the words
                    // recorded after the turn.
                    ticked.insert(row->recievedWord->name);
                }
                ASSERT_NO_FATAL_FAILURE(m.Press(m.S().wordSelection, "Buttons/NextButton"));
                // Choosing words leads through the language screen of all teams in the middle of
                // the game. The closing check on languagePreferred relies on this detour.
                ASSERT_NO_FATAL_FAILURE(
                    m.Tap(m.S().languageSelection, "Teams/Team2/Languages/FarsiToggle"));
                ASSERT_NO_FATAL_FAILURE(m.Press(m.S().languageSelection, "NextButton"));
                ASSERT_NO_FATAL_FAILURE(m.PlayTurn({true, true, true}, false));
                // Round 2 and team 2 are both index 1 on the board.
                for (const auto& record : board.rounds[1].subrounds[1].TotalWordsShown)
                    EXPECT_TRUE(ticked.count(record.word)) << record.word;
                continue;
            }
            // This gives tiles 1, 2 and 3 in round 1, then 4 and 6 in round 2; the turn that would
            // have had tile 5 is the one with chosen words above.
            ASSERT_NO_FATAL_FAILURE(m.ChooseAndPlay(static_cast<size_t>(round * 3 + team)));
            // Only team 3 answers correctly in these turns, and only team 1 meets the round
            // announcement because it opens each round.
            ASSERT_NO_FATAL_FAILURE(
                m.PlayTurn(std::vector<bool>(static_cast<size_t>(words), team == 3), team == 1));
        }
    }
    ASSERT_TRUE(m.S().resultScreen->IsActiveSelf());
    EXPECT_FALSE(board.gameInProgress);
    // Team 3 got every word right in both rounds, 6 for three words a turn, while team 1 got none.
    // Swapped sides on the board would show up here.
    EXPECT_EQ(m.Correct(0, 2) + m.Correct(1, 2), 2 * words);
    EXPECT_EQ(m.Correct(0, 0) + m.Correct(1, 0), 0);
    // The mid-game language screen kept every team's language.
    EXPECT_EQ(board.languagePreferred,
              (std::array<game::Language, 3>{game::Language::ENGLISH, game::Language::FARSI,
                                             game::Language::FINGLISH}));

    ASSERT_NO_FATAL_FAILURE(m.Press(m.S().resultScreen, "Content/Ways/ReplayButton"));
    EXPECT_TRUE(board.gameInProgress);
    EXPECT_EQ(board.numberOfTeams, 3);
    EXPECT_FALSE(board.IsGameOneVsOne());
    // A team replay skips the language screen and opens on the first team's topic.
    EXPECT_FALSE(m.S().languageSelection->IsActiveSelf());
    ASSERT_NO_FATAL_FAILURE(m.ExpectTopicScreenFor(1));
}

TEST(GameFlow, QuittingFromALaterTurnReturnsToTheSetUpAndTheNextGameStartsAfresh) {
    Match m;
    m.StartTwoPlayers();
    auto& board = m.Board();
    ASSERT_NO_FATAL_FAILURE(m.ChooseAndPlay(1));
    ASSERT_NO_FATAL_FAILURE(m.PlayTurn({true, true, true}, true));
    ASSERT_NO_FATAL_FAILURE(m.ExpectTopicScreenFor(2));
    // One turn has been played, so Back asks before leaving, unlike in the very first turn.
    ASSERT_NO_FATAL_FAILURE(m.Press(m.S().categorySelection, "BackButton"));
    ASSERT_NO_FATAL_FAILURE(m.Press(m.S().quitPopUp, "Card/YesButton"));
    EXPECT_FALSE(m.S().quitPopUp->IsActiveSelf());
    EXPECT_FALSE(m.S().categorySelection->IsActiveSelf());
    EXPECT_TRUE(m.S().gamePlaySettings->IsActiveSelf());
    EXPECT_FALSE(board.gameInProgress);

    ASSERT_NO_FATAL_FAILURE(m.Press(m.S().gamePlaySettings, "NextButton"));
    EXPECT_TRUE(board.gameInProgress);
    // The game was left at player 2's turn with three words recorded for player 1. Zero indices
    // and an empty first record show that the new game resumes nothing.
    EXPECT_EQ(board.currentActiveRound, 0);
    EXPECT_EQ(board.currentActiveSubRound, 0);
    EXPECT_TRUE(board.rounds[0].subrounds[0].TotalWordsShown.empty());
    ASSERT_NO_FATAL_FAILURE(m.ExpectTopicScreenFor(1));
}
