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
        ASSERT_TRUE(g.Press(s.teamGamePlaySettings, "NextButton"));
        ASSERT_TRUE(s.languageSelection->IsActiveSelf());
        EXPECT_EQ(Cramped(g), std::vector<std::string>{}) << "team languages";
        ASSERT_TRUE(g.Press(s.languageSelection, "BackButton"));
        ASSERT_TRUE(g.Press(s.teamGamePlaySettings, "BackButton"));
        game::GamePlayManager::ins->ShowExitGamePanel();
        EXPECT_EQ(Cramped(g), std::vector<std::string>{}) << "exit question";
        ASSERT_TRUE(g.Press(s.exitPopUp, "Card/NoButton"));
        // On in Farsi, picked as a player picks it.
        if (std::string(language) == "English") {
            ASSERT_TRUE(g.PickLanguage("Farsi"));
        }
    }
}

namespace {

// Only the captions under `panel` (what lies beneath a dialog is another screen's business).
std::vector<std::string> CrampedUnder(testsdl::SdlGame& g, const std::string& panel) {
    std::vector<std::string> under;
    for (const std::string& caption : Cramped(g))
        if (caption.rfind(panel + "/", 0) == 0) under.push_back(caption);
    return under;
}

}  // namespace

// The round, the turn, the play screen and the new-topic dialog in both interface languages: the
// quit control's and the language pills' captions stand clear of their rounded ends.
TEST(CaptionRoom, EveryCaptionOfTheTurnAndTheNewTopicKeepsClearOfItsEdges) {
    testsdl::SdlGame g;
    ASSERT_TRUE(g.Opened());
    g.Frames(3);
    for (const char* language : {"English", "Farsi"}) {
        SCOPED_TRACE(language);
        game::Scene& s = g.S();
        ASSERT_TRUE(g.IntoTopics());
        EXPECT_EQ(CrampedUnder(g, "CategorySelection"), std::vector<std::string>{}) << "topics";
        ASSERT_TRUE(g.Press(s.categorySelection, "TopicList/Content/CreateNewTopic"));
        EXPECT_EQ(CrampedUnder(g, "NewTopicDialog"), std::vector<std::string>{});
        ASSERT_TRUE(g.Press(s.newTopicDialog, "Card/CloseButton"));

        platform::Toggle* tile = s.categoryManager->m_CategoryView_List[0]->selectionToggle;
        ASSERT_TRUE(tile && tile->Click());
        g.Frames(1);
        ASSERT_TRUE(g.Press(s.categorySelection, "PlayButton"));
        EXPECT_EQ(CrampedUnder(g, "RoundMenu"), std::vector<std::string>{});
        ASSERT_TRUE(g.PressAfterPause(s.roundMenu, "TapArea"));
        EXPECT_EQ(CrampedUnder(g, "TurnMenu"), std::vector<std::string>{});
        ASSERT_TRUE(g.PressAfterPause(s.turnMenu, "StartButton"));
        g.Frames(200);  // 3-2-1
        ASSERT_TRUE(s.playScreen->IsActiveSelf());
        EXPECT_EQ(CrampedUnder(g, "PlayScreen"), std::vector<std::string>{});

        ASSERT_TRUE(g.Press(s.playScreen, "Controls/Top/QuitButton"));
        ASSERT_TRUE(g.Press(s.quitPopUp, "Card/YesButton"));
        g.Frames(3);
        if (std::string(language) == "English") {
            ASSERT_TRUE(g.PickLanguage("Farsi"));
        }
    }
}
