/*
 * Drives the game's score board through its singleton, with preferences held in a store that each
 * test installs as a platform service. A board takes its shape from those preferences when a game
 * is initialised, then moves a round and side cursor forward as turns are closed. The tests cover
 * the state before any game, the full walk through several grid sizes, and what survives a
 * repeated initialise or a replay.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/Context.h"
#include "platform/Services.h"
#include "platform/storage/PreferenceStore.h"
#include "preferences/PreferenceManager.h"
#include "session/ScoreBoardTwo.h"

using namespace game;

namespace {

struct ScoreBoardFixture : ::testing::Test {
    void SetUp() override { Install(); }
    void Install() {
        platform::Services s;
        s.preferences = &prefs;
        platform::Services::Install(s);
    }
    platform::PreferenceStore prefs;
    platform::Context context;
};

}  // namespace

TEST_F(ScoreBoardFixture, FirstUseHasTheDocumentedDefaults) {
    auto& sb = ScoreBoardTwo::GetInstance();
    EXPECT_EQ(&sb, &ScoreBoardTwo::GetInstance());
    EXPECT_EQ(sb.numberOfTeams, 2);
    EXPECT_EQ(sb.numberOfRounds, 2);
    EXPECT_EQ(sb.timerValueInSeconds, 60);
    EXPECT_EQ(sb.numberOfWordsPerSubRound, 10);
    EXPECT_EQ(sb.GetRound(), 0);
    EXPECT_EQ(sb.GetSubRound(), 0);
    EXPECT_FALSE(sb.gameInProgress);
    EXPECT_TRUE(sb.rounds.empty());
}

// Closing every turn in order walks the cursor and reports what comes next.
TEST_F(ScoreBoardFixture, ClosingTurnsWalksTheCursorAndReportsWhatFollows) {
    struct Case {
        int rounds, sides;
        std::vector<GAMESTATES> results;
    };
    using S = GAMESTATES;
    // While sides remain in a round, closing a turn gives SUBROUND; the last side gives ROUND, and
    // the last side of the last round gives RESULT. Each list therefore holds rounds times sides
    // entries, and its length sets how many turns are played.
    const std::vector<Case> cases = {
        {1, 2, {S::SUBROUND, S::RESULT}},
        {2, 3, {S::SUBROUND, S::SUBROUND, S::ROUND, S::SUBROUND, S::SUBROUND, S::RESULT}},
        {3, 2, {S::SUBROUND, S::ROUND, S::SUBROUND, S::ROUND, S::SUBROUND, S::RESULT}},
    };
    for (const Case& c : cases) {
        platform::Context fresh;  // a new game's board
        // Installed again once the fresh context exists, before the preferences are written and
        // the board reads them.
        Install();
        PreferenceManager::SetPlayerRounds(c.rounds);
        PreferenceManager::SetTotalPlayers(c.sides);
        auto& sb = ScoreBoardTwo::GetInstance();
        // A one-versus-one game forces two sides whatever the preference says, so the three-side
        // case needs this off.
        sb.IsGameOneVsOne(false);
        sb.InitializeGamePlay(true, game::PreferenceManager::Current());
        ASSERT_EQ(static_cast<int>(sb.rounds.size()), c.rounds);
        std::vector<GAMESTATES> got;
        for (size_t turn = 0; turn < c.results.size(); ++turn) {
            // Checked before the turn is closed, since closing moves the cursor. With 3 sides,
            // turn 4 is round 4 / 3 = 1, side 4 % 3 = 1.
            EXPECT_EQ(sb.GetRound(), static_cast<int>(turn) / c.sides);
            EXPECT_EQ(sb.GetSubRound(), static_cast<int>(turn) % c.sides);
            sb.CalculateCurrentRoundGameState();
            sb.EnterScore("w", true, 1);
            sb.SetSubRoundTime(5);
            got.push_back(sb.SetSubRoundStatus(GAMECYCLE::COMPLETED));
        }
        EXPECT_EQ(got, c.results) << c.rounds << " rounds, " << c.sides << " sides";
        // Closing the final turn puts the cursor back at the start instead of leaving it past the
        // grid.
        EXPECT_EQ(sb.GetRound(), 0);
        EXPECT_EQ(sb.GetSubRound(), 0);
        EXPECT_TRUE(sb.CheckAllRoundCompletion(GAMECYCLE::COMPLETED));
    }
}

TEST_F(ScoreBoardFixture, InitialiseWhileRunningChangesNothingAndReplayKeepsLanguages) {
    PreferenceManager::SetActiveLanguage("Farsi");
    auto& sb = ScoreBoardTwo::GetInstance();
    sb.IsGameOneVsOne(true);
    // Written after the mode is chosen, so the 2 read back below can only come from the
    // initialise.
    PreferenceManager::SetTotalPlayers(3);
    sb.InitializeGamePlay(true, game::PreferenceManager::Current());
    EXPECT_EQ(sb.numberOfTeams, 2);
    EXPECT_EQ(sb.rounds[0].subrounds.size(), 2u);
    EXPECT_EQ(PreferenceManager::GetTotalPlayers(), 2);  // the two-player write persists
    // Differs from the active Farsi, so a kept language can be told from one read again from the
    // preferences.
    sb.languagePreferred[1] = game::Language::FINGLISH;
    sb.EnterScore("Cat", true, 1);
    sb.EnterScore("Cat", false, 0);  // both records of the same word are kept
    sb.SetSubRoundStatus(GAMECYCLE::COMPLETED);

    sb.InitializeGamePlay(true, game::PreferenceManager::Current());  // ignored while a game runs
    EXPECT_EQ(sb.GetSubRound(), 1);
    EXPECT_EQ(sb.rounds[0].subrounds[0].TotalWordsShown.size(), 2u);
    EXPECT_EQ(sb.languagePreferred[1], game::Language::FINGLISH);

    sb.gameInProgress = false;  // the results were shown
    // Replay: a fresh grid, the same languages.
    sb.InitializeGamePlay(false, game::PreferenceManager::Current());
    EXPECT_EQ(sb.GetSubRound(), 0);
    EXPECT_TRUE(sb.rounds[0].subrounds[0].TotalWordsShown.empty());
    EXPECT_EQ(sb.rounds[0].isThisRoundCompleted, GAMECYCLE::NOTSTARTED);
    EXPECT_EQ(sb.languagePreferred[1], game::Language::FINGLISH);

    sb.gameInProgress = false;
    // Passing true takes the languages from the preferences again, which drops the Finglish
    // choice.
    sb.InitializeGamePlay(true, game::PreferenceManager::Current());
    EXPECT_EQ(sb.languagePreferred[1], game::Language::FARSI);
}
