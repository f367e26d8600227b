#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SdlGame.h"
#include "app/GamePlayManager.h"
#include "platform/sdl/CaptionRoom.h"

namespace {

// Canvas units a caption keeps from its button's or pill's sides (more at a well-rounded end).
constexpr float kRoom = 30;

// The captions of what is shown that crowd their control's edges, as drawn.
std::vector<std::string> Cramped(testsdl::SdlGame& g) {
    g.Frames(2);
    return platform::sdl::CrampedCaptions(*g.app.Drawer(), g.game->Root(), kRoom);
}

}  // namespace

// The menu and its screens in both interface languages: every caption stands clear of the edges
// of its button or pill, the longest choice of a pair ("Three Teams", "فینگلیش") included.
TEST(CaptionRoom, EveryCaptionOfTheMenuAndItsScreensKeepsClearOfItsEdges) {
    testsdl::SdlGame g;
    ASSERT_TRUE(g.Opened());
    g.Frames(3);
    for (const char* language : {"English", "Farsi"}) {
        SCOPED_TRACE(language);
        game::Scene& s = g.S();
        EXPECT_EQ(Cramped(g), std::vector<std::string>{}) << "main menu";
        ASSERT_TRUE(g.Press(s.mainMenu, "BottomRow/SettingsButton"));
        EXPECT_EQ(Cramped(g), std::vector<std::string>{}) << "settings";
        ASSERT_TRUE(g.Press(s.settingsScreen, "GameOptionsButton"));
        EXPECT_EQ(Cramped(g), std::vector<std::string>{}) << "game options";
        ASSERT_TRUE(g.Press(s.gameOptions, "BackButton"));
        ASSERT_TRUE(g.Press(s.settingsScreen, "BackButton"));
        ASSERT_TRUE(g.Press(s.mainMenu, "OneOnOneButton"));
        EXPECT_EQ(Cramped(g), std::vector<std::string>{}) << "one-vs-one set-up";
        ASSERT_TRUE(g.Press(s.gamePlaySettings, "BackButton"));
        ASSERT_TRUE(g.Press(s.mainMenu, "TeamPlayButton"));
        EXPECT_EQ(Cramped(g), std::vector<std::string>{}) << "team set-up";
        ASSERT_TRUE(g.Press(s.teamGamePlaySettings, "BackButton"));
        game::GamePlayManager::ins->ShowExitGamePanel();
        EXPECT_EQ(Cramped(g), std::vector<std::string>{}) << "exit question";
        ASSERT_TRUE(g.Press(s.exitPopUp, "Card/NoButton"));
        // On in Farsi, picked as a player picks it.
        if (std::string(language) == "English") {
            ASSERT_TRUE(g.Press(s.mainMenu, "BottomRow/SettingsButton"));
            ASSERT_TRUE(g.Press(s.settingsScreen, "LanguageCard/Icons/Farsi_icon"));
        }
    }
}
