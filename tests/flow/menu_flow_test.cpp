/*
 * Drives the main menu with simulated taps, back-key presses and frames, and checks which panels
 * end up active. Each MenuScene is built fresh and must be started before its scene is touched,
 * while a stored preference is put in place before that start. The first two tests settle when the
 * back key may raise the exit question. The last follows the team count as it passes between the
 * team screen, the one versus one screen, the preferences and ScoreBoardTwo.
 */
#include <gtest/gtest.h>

#include "settings/MainScreenManager.h"
#include "settings/MenuSceneFixture.h"

using menu_test::MenuScene;

TEST(MenuFlow, BackKeyOnTheBareMenuAsksToExitAndYesQuits) {
    MenuScene m;
    m.Start();
    platform::Element* exit = m.S().exitPopUp;
    m.Frame();
    EXPECT_FALSE(exit->IsActiveSelf());

    m.PressBack();
    ASSERT_TRUE(exit->IsActiveSelf());
    m.Tap(exit, "Card/NoButton");
    EXPECT_FALSE(exit->IsActiveSelf());
    EXPECT_FALSE(m.device.quitRequested);
    EXPECT_TRUE(m.S().mainMenu->IsActiveSelf());
    EXPECT_TRUE(m.S().mainScreenManager->isMainMenuScreenVisible());

    // Asking a second time shows that answering No leaves the menu able to raise the question
    // again.
    m.PressBack();
    ASSERT_TRUE(exit->IsActiveSelf());
    // With the question itself on top, the back key asks nothing more.
    m.Tap(exit, "Card/YesButton");
    EXPECT_TRUE(m.device.quitRequested);
    EXPECT_FALSE(exit->IsActiveSelf());
}

TEST(MenuFlow, BackKeyDoesNothingWhileAScreenIsOverTheMenu) {
    struct Over {
        const char* name;
        const char* opener;
        // A pointer to member names the panel without needing a scene, because each pass of the
        // loop builds a new MenuScene and only then applies it with m.S().*over.panel.
        platform::Element* game::Scene::*panel;
    };
    const Over screens[] = {
        {"one vs one set-up", "OneOnOneButton", &game::Scene::gamePlaySettings},
        {"team set-up", "TeamPlayButton", &game::Scene::teamGamePlaySettings},
        {"settings", "BottomRow/SettingsButton", &game::Scene::settingsScreen},
        {"settings by flag", "BottomRow/LanguageButton", &game::Scene::settingsScreen},
    };
    for (const Over& over : screens) {
        SCOPED_TRACE(over.name);
        MenuScene m;
        m.Start();
        m.Tap(m.S().mainMenu, over.opener);
        platform::Element* panel = m.S().*over.panel;
        ASSERT_TRUE(panel->IsActiveSelf());
        EXPECT_FALSE(m.S().mainScreenManager->isMainMenuScreenVisible());
        m.PressBack();
        EXPECT_FALSE(m.S().exitPopUp->IsActiveSelf());
        // The key must not close the screen either; here that is left to the screen's own
        // BackButton.
        EXPECT_TRUE(panel->IsActiveSelf());

        // Back on the menu, the key works again.
        m.Tap(panel, "BackButton");
        m.PressBack();
        EXPECT_TRUE(m.S().exitPopUp->IsActiveSelf());
    }
}

TEST(MenuFlow, AOneVersusOneGameLeavesTheTeamScreenAtTwoTeams) {
    MenuScene m;
    // Three is stored before Start so that the team screen opens with its three-teams toggle lit.
    // Beginning at two would let the later checks for 2 pass without anything having changed.
    m.preferences.SetInt("NUMBEROFPLAYER", 3);
    m.Start();
    m.Tap(m.S().mainMenu, "TeamPlayButton");
    auto* threeTeams = m.Get<platform::Toggle>(m.S().teamGamePlaySettings,
                                               "TeamsCard/TeamToggles/ThreeTeamsToggle");
    EXPECT_TRUE(threeTeams->IsOn());
    m.Tap(m.S().teamGamePlaySettings, "BackButton");

    m.Tap(m.S().mainMenu, "OneOnOneButton");
    EXPECT_TRUE(game::ScoreBoardTwo::GetInstance().IsGameOneVsOne());
    m.Tap(m.S().gamePlaySettings, "NextButton");
    EXPECT_TRUE(m.S().categorySelection->IsActiveSelf());
    // The fallback -1 is neither the old 3 nor the expected 2, so a missing key fails here.
    EXPECT_EQ(m.preferences.GetInt("NUMBEROFPLAYER", -1), 2);

    // Leave the game before its first turn, as the topic screen's back does.
    m.S().categorySelection->SetActive(false);
    game::ScoreBoardTwo::GetInstance().gameInProgress = false;
    m.Frame();

    m.Tap(m.S().mainMenu, "TeamPlayButton");
    EXPECT_FALSE(game::ScoreBoardTwo::GetInstance().IsGameOneVsOne());
    platform::Element* teams = m.S().teamGamePlaySettings;
    EXPECT_EQ(m.TextOf(teams, "TeamsCard/TeamsSlider/Value"), "2");
    EXPECT_TRUE(m.Get<platform::Toggle>(teams, "TeamsCard/TeamToggles/TwoTeamsToggle")->IsOn());
    EXPECT_FALSE(threeTeams->IsOn());
    m.Tap(teams, "NextButton");
    EXPECT_TRUE(m.S().languageSelection->IsActiveSelf());
    EXPECT_EQ(game::ScoreBoardTwo::GetInstance().numberOfTeams, 2);
}
