/*
 * Drives the one vs one and the team setup screen through a live menu scene and checks each
 * setting both as label text and as a stored integer preference. A test builds its own MenuScene,
 * may seed preferences, calls Start, and then opens a panel by tapping its main menu button. From
 * there it moves sliders, taps toggles or buttons, or calls a manager's handler directly. Checks
 * shared by both screens loop over one table of screens, with a new scene for each entry so that
 * settings changed on one do not reach the other.
 */
#include <gtest/gtest.h>

#include "platform/ui/Slider.h"
#include "session/PlayScreenManager.h"
#include "settings/GamePlaySettingsManager.h"
#include "settings/MainScreenManager.h"
#include "settings/MenuSceneFixture.h"
#include "settings/TeamGamePlaySettingsManager.h"

using menu_test::MenuScene;

namespace {

// The panel is a pointer to a member of the scene, not an element, because the table exists before
// any scene does. Each test resolves it against the scene it has just started.
struct SetupScreen {
    const char* name;
    const char* menuButton;
    platform::Element* game::Scene::*panel;
};
const SetupScreen kScreens[] = {
    {"one vs one", "OneOnOneButton", &game::Scene::gamePlaySettings},
    {"teams", "TeamPlayButton", &game::Scene::teamGamePlaySettings},
};

// Expects the main menu to be in front, so a test that has already opened a panel taps BackButton
// before calling this again. A panel that stays hidden is recorded as a failure, but the test goes
// on with the returned pointer.
platform::Element* Open(MenuScene& m, const SetupScreen& screen) {
    m.Tap(m.S().mainMenu, screen.menuButton);
    platform::Element* panel = m.S().*screen.panel;
    EXPECT_TRUE(panel->IsActiveSelf());
    return panel;
}

// A key that was never written reads as -1, which no test here expects, so a missing write fails
// the comparison.
int Stored(MenuScene& m, const std::string& key) { return m.preferences.GetInt(key, -1); }

}  // namespace

TEST(SetupScreens, FreshInstallationShowsTheDefaultsCorrectedToTheSliderRanges) {
    for (const SetupScreen& screen : kScreens) {
        SCOPED_TRACE(screen.name);
        MenuScene m;
        m.Start();
        platform::Element* panel = Open(m, screen);
        EXPECT_EQ(m.TextOf(panel, "TimerCard/Value"), "3");
        // Two words per turn is below the slider's least, three.
        EXPECT_EQ(m.TextOf(panel, "WordsCard/Value"), "3");
        EXPECT_EQ(m.TextOf(panel, "RoundsCard/Value"), "2");
        EXPECT_EQ(Stored(m, "NUMBEROFWORDS"), 3);
        // The label counts minutes while the preference holds seconds: 3 on the card is 180 in
        // storage.
        EXPECT_EQ(game::PreferenceManager::GetTimerDurationSeconds(), 180);
        EXPECT_EQ(game::PreferenceManager::GetPlayerRounds(), 2);
        // The one vs one screen is done here; the remaining checks concern the team card.
        if (panel != m.S().teamGamePlaySettings) continue;
        EXPECT_TRUE(m.Get<platform::Toggle>(panel, "TeamsCard/TeamToggles/TwoTeamsToggle")->IsOn());
        EXPECT_FALSE(
            m.Get<platform::Toggle>(panel, "TeamsCard/TeamToggles/ThreeTeamsToggle")->IsOn());
        EXPECT_EQ(m.TextOf(panel, "TeamsCard/TeamsSlider/Value"), "2");
        EXPECT_EQ(game::PreferenceManager::GetTotalPlayers(), 2);
    }
}

TEST(SetupScreens, MovingASliderStoresAndShowsItsValue) {
    struct Move {
        const char* card;
        float to;
        const char* key;
        int stored;
        const char* shown;
    };
    // The rows run in order on one open panel, so each starts from the value the row before left.
    // For each card one row overshoots and one stays in range: timer 12 stops at 10 and stores 10
    // * 60 = 600, words 25 stops at 20, and rounds 0 stops at 1.
    const Move moves[] = {
        {"TimerCard", 4, "TIMERDURATIONSECONDS", 240, "4"},
        {"TimerCard", 12, "TIMERDURATIONSECONDS", 600, "10"},
        {"WordsCard", 25, "NUMBEROFWORDS", 20, "20"},
        {"WordsCard", 12, "NUMBEROFWORDS", 12, "12"},
        {"RoundsCard", 0, "NUMBEROFROUNDS", 1, "1"},
        {"RoundsCard", 7, "NUMBEROFROUNDS", 7, "7"},
    };
    for (const SetupScreen& screen : kScreens) {
        MenuScene m;
        m.Start();
        platform::Element* panel = Open(m, screen);
        for (const Move& move : moves) {
            SCOPED_TRACE(std::string(screen.name) + " " + move.card + " to " +
                         std::to_string(move.to));
            m.Get<platform::Slider>(panel, std::string(move.card) + "/Slider")->SetValue(move.to);
            EXPECT_EQ(Stored(m, move.key), move.stored);
            EXPECT_EQ(m.TextOf(panel, std::string(move.card) + "/Value"), move.shown);
        }
    }
}

TEST(SetupScreens, HandlersDropTheFractionOfASliderValue) {
    MenuScene m;
    m.Start();
    // Calling the handlers directly gets a fractional value to them without going through a
    // slider. The fraction must go before minutes become seconds: 4.9 gives 4 and then 240,
    // whereas multiplying first would give 294. Rounding to nearest would store 8 words instead of
    // 7.
    m.S().gamePlaySettingsManager->OnSliderTimerValueChange(4.9f);
    m.S().teamGamePlaySettingsManager->OnSliderWordsValueChange(7.99f);
    m.S().teamGamePlaySettingsManager->OnSliderTeamsValueChange(2.5f);
    EXPECT_EQ(Stored(m, "TIMERDURATIONSECONDS"), 240);
    EXPECT_EQ(Stored(m, "NUMBEROFWORDS"), 7);
    EXPECT_EQ(Stored(m, "NUMBEROFPLAYER"), 2);
}

TEST(SetupScreens, StoredValuesOutsideTheRangesAreCorrectedOnEveryShow) {
    for (const SetupScreen& screen : kScreens) {
        SCOPED_TRACE(screen.name);
        MenuScene m;
        m.preferences.SetInt("NUMBEROFWORDS", 25);
        m.preferences.SetInt("TIMERDURATIONSECONDS", 3600);
        m.preferences.SetInt("NUMBEROFROUNDS", 0);
        m.preferences.SetInt("NUMBEROFPLAYER", 5);
        m.Start();
        platform::Element* panel = Open(m, screen);
        EXPECT_EQ(m.TextOf(panel, "WordsCard/Value"), "20");
        EXPECT_EQ(m.TextOf(panel, "TimerCard/Value"), "10");
        // No game has zero rounds or five sides: those read as the defaults.
        EXPECT_EQ(m.TextOf(panel, "RoundsCard/Value"), "2");
        EXPECT_EQ(Stored(m, "NUMBEROFWORDS"), 20);
        EXPECT_EQ(Stored(m, "TIMERDURATIONSECONDS"), 600);
        // Stored rounds follow another rule than a slider move: a stored 0 becomes the default 2,
        // while dragging the slider to 0 stops at its least, 1.
        EXPECT_EQ(Stored(m, "NUMBEROFROUNDS"), 2);
        const bool teams = panel == m.S().teamGamePlaySettings;
        // Only the team screen corrects the number of sides. Opening one vs one leaves the stored
        // 5 as it was.
        EXPECT_EQ(Stored(m, "NUMBEROFPLAYER"), teams ? 2 : 5);
        if (teams) {
            EXPECT_EQ(m.TextOf(panel, "TeamsCard/TeamsSlider/Value"), "2");
            EXPECT_TRUE(
                m.Get<platform::Toggle>(panel, "TeamsCard/TeamToggles/TwoTeamsToggle")->IsOn());
        }

        // The slider already stands at its top, so the next show has nothing to move; the
        // stored value is corrected all the same.
        m.Tap(panel, "BackButton");
        m.preferences.SetInt("NUMBEROFWORDS", 30);
        Open(m, screen);
        EXPECT_EQ(Stored(m, "NUMBEROFWORDS"), 20);
        EXPECT_EQ(m.TextOf(panel, "WordsCard/Value"), "20");
    }
}

TEST(SetupScreens, FarsiDigitsDifferBetweenTheTwoScreensAndTheTeamCountStaysDecimal) {
    MenuScene m;
    m.preferences.SetString("ACTIVELANGUAGE", "Farsi");
    m.preferences.SetInt("NUMBEROFWORDS", 5);
    m.preferences.SetInt("NUMBEROFROUNDS", 10);
    m.preferences.SetInt("NUMBEROFPLAYER", 3);
    m.Start();

    platform::Element* two = Open(m, kScreens[0]);
    // Persian digits start at U+06F0 and Arabic-Indic ones at U+0660, so the same 5 is U+06F5 on
    // this screen and U+0665 on the team screen. The two look much alike in print, hence the
    // escapes.
    EXPECT_EQ(m.TextOf(two, "WordsCard/Value"), "\u06F5");
    // The digit one is the Arabic-Indic U+0661 even among Persian digits.
    EXPECT_EQ(m.TextOf(two, "RoundsCard/Value"), "\u0661\u06F0");
    EXPECT_EQ(m.TextOf(two, "TimerCard/Value"), "\u06F3");
    m.Tap(two, "BackButton");

    platform::Element* teams = Open(m, kScreens[1]);
    EXPECT_EQ(m.TextOf(teams, "WordsCard/Value"), "\u0665");
    EXPECT_EQ(m.TextOf(teams, "RoundsCard/Value"), "\u0661\u0660");
    EXPECT_EQ(m.TextOf(teams, "TimerCard/Value"), "\u0663");
    EXPECT_EQ(m.TextOf(teams, "TeamsCard/TeamsSlider/Value"), "3");

    // Zero never comes from a slider, but the label rule still writes it in Persian digits.
    m.S().gamePlaySettingsManager->OnSliderRoundsValueChange(0);
    // The one vs one panel was closed earlier, so this also shows that its handler writes the
    // label while the panel is hidden.
    EXPECT_EQ(m.TextOf(two, "RoundsCard/Value"), "\u06F0");
}

TEST(SetupScreens, TheTeamPairStoresTheCountWithoutTouchingTheCountLabel) {
    MenuScene m;
    m.Start();
    platform::Element* panel = Open(m, kScreens[1]);
    auto* two = m.Get<platform::Toggle>(panel, "TeamsCard/TeamToggles/TwoTeamsToggle");
    auto* three = m.Get<platform::Toggle>(panel, "TeamsCard/TeamToggles/ThreeTeamsToggle");

    m.TapToggle(panel, "TeamsCard/TeamToggles/ThreeTeamsToggle");
    EXPECT_TRUE(three->IsOn());
    EXPECT_FALSE(two->IsOn());
    EXPECT_EQ(Stored(m, "NUMBEROFPLAYER"), 3);
    // The label keeps the 2 it got on opening although 3 is now stored, so the preference, not the
    // label, tells the count after a toggle tap.
    EXPECT_EQ(m.TextOf(panel, "TeamsCard/TeamsSlider/Value"), "2");

    // Tapping the one that is on keeps it on: one of the pair always is.
    m.TapToggle(panel, "TeamsCard/TeamToggles/ThreeTeamsToggle");
    EXPECT_TRUE(three->IsOn());
    EXPECT_EQ(Stored(m, "NUMBEROFPLAYER"), 3);

    m.TapToggle(panel, "TeamsCard/TeamToggles/TwoTeamsToggle");
    EXPECT_TRUE(two->IsOn());
    EXPECT_FALSE(three->IsOn());
    EXPECT_EQ(Stored(m, "NUMBEROFPLAYER"), 2);
}

TEST(SetupScreens, NextStartsTheGameAndMovesOnByMode) {
    struct Case {
        const SetupScreen& screen;
        int teamsStored;
        platform::Element* game::Scene::*next;
        int sides;
    };
    // Both cases store three teams. One vs one must still start with two sides, while the team
    // screen passes the stored three on.
    const Case cases[] = {
        {kScreens[0], 3, &game::Scene::categorySelection, 2},
        {kScreens[1], 3, &game::Scene::languageSelection, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen.name);
        MenuScene m;
        m.preferences.SetInt("NUMBEROFPLAYER", c.teamsStored);
        m.preferences.SetInt("NUMBEROFWORDS", 6);
        m.Start();
        platform::Element* panel = Open(m, c.screen);
        ASSERT_NE(m.S().playScreenManager, nullptr);
        // A leftover word gives the later check for an empty list something to prove.
        m.S().playScreenManager->shownWords.push_back(std::make_shared<game::Word>());
        m.Tap(panel, "NextButton");

        EXPECT_FALSE(panel->IsActiveSelf());
        EXPECT_TRUE((m.S().*c.next)->IsActiveSelf());
        // The main menu element stays active beneath the next screen, so its active flag does not
        // tell whether the menu is what the player sees.
        EXPECT_TRUE(m.S().mainMenu->IsActiveSelf());
        EXPECT_TRUE(m.S().playScreenManager->shownWords.empty());
        auto& board = game::ScoreBoardTwo::GetInstance();
        EXPECT_TRUE(board.gameInProgress);
        EXPECT_EQ(board.numberOfTeams, c.sides);
        EXPECT_EQ(board.numberOfWordsPerSubRound, 6);
        EXPECT_EQ(board.languagePreferred[0], game::Language::ENGLISH);
    }
}

TEST(SetupScreens, BackReturnsToTheMenuWithoutStartingAGame) {
    for (const SetupScreen& screen : kScreens) {
        SCOPED_TRACE(screen.name);
        MenuScene m;
        m.Start();
        platform::Element* panel = Open(m, screen);
        m.Tap(panel, "BackButton");
        EXPECT_FALSE(panel->IsActiveSelf());
        // Asks the manager instead of the element, which can be active while another screen is in
        // front.
        EXPECT_TRUE(m.S().mainScreenManager->isMainMenuScreenVisible());
        // The board is reached through a static accessor, not through the scene, so this relies on
        // a new scene beginning with no game in progress even when an earlier test in the same
        // process started one.
        EXPECT_FALSE(game::ScoreBoardTwo::GetInstance().gameInProgress);
    }
}
