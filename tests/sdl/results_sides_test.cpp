#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SdlGame.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/ui/Label.h"

namespace {

// What the results show of their headers and their winner, as drawn.
struct Shown {
    int title = 0;
    std::vector<int> captions;  // over the columns
    std::vector<int> names;     // every side's name on its row
    std::vector<std::string> crowned;
    std::string spotlight;
};

// A team game of `teams`, one round of the fewest words, played through the real screens to its
// results: team 2 answers every word right, the others every word wrong.
bool PlayToResults(testsdl::SdlGame& g, int teams) {
    game::Scene& s = g.S();
    if (!g.Press(s.mainMenu, "TeamPlayButton")) return false;
    auto* pick = s.teamGamePlaySettings->Find<platform::Toggle>(
        teams == 3 ? "TeamsCard/TeamToggles/ThreeTeamsToggle"
                   : "TeamsCard/TeamToggles/TwoTeamsToggle");
    if (!pick) return false;
    if (!pick->IsOn()) pick->Click();
    for (const char* slider : {"RoundsCard/Slider", "WordsCard/Slider"})
        if (auto* sl = s.teamGamePlaySettings->Find<platform::Slider>(slider))
            sl->SetValue(sl->MinValue());
    if (!g.Press(s.teamGamePlaySettings, "NextButton") ||
        !g.Press(s.languageSelection, "NextButton"))
        return false;
    int turn = 0;
    for (int step = 0; step < 400; ++step) {
        if (s.resultScreen->IsActiveInHierarchy()) return true;
        if (s.categorySelection->IsActiveInHierarchy()) {
            platform::Toggle* tile =
                s.categoryManager->m_CategoryView_List[static_cast<size_t>(turn)]->selectionToggle;
            if (!tile->Click()) return false;
            g.Frames(1);
            if (!g.Press(s.categorySelection, "PlayButton")) return false;
            ++turn;
        } else if (s.roundMenu->IsActiveInHierarchy()) {
            if (!g.PressAfterPause(s.roundMenu, "TapArea")) return false;
        } else if (s.turnMenu->IsActiveInHierarchy()) {
            if (!g.PressAfterPause(s.turnMenu, "StartButton")) return false;
            g.Frames(200);  // 3-2-1
        } else if (s.playScreen->IsActiveInHierarchy()) {
            if (!g.PressAfterPause(s.playScreen,
                                   turn == 2 ? "Controls/Answers/CorrectButton" : "Controls/Answers/WrongButton"))
                return false;
        } else {
            g.Frames(1);
        }
    }
    return false;
}

Shown Results(testsdl::SdlGame& g) {
    g.Frames(5);
    platform::sdl::SdlRenderer& drawer = *g.app.Drawer();
    platform::Element& content = *g.S().resultScreen->Find("Content");
    Shown shown;
    shown.title = drawer.ShownFontSize(*content.Find<platform::Label>("Title"));
    for (const auto& caption : content.Find("Header")->Children())
        if (auto* label = dynamic_cast<platform::Label*>(caption.get()))
            shown.captions.push_back(drawer.ShownFontSize(*label));
    for (const auto& row : content.Find("Rows")->Children()) {
        if (!row->IsActiveSelf()) continue;
        auto& name = *row->Find<platform::Label>("PlayerName");
        shown.names.push_back(drawer.ShownFontSize(name));
        const platform::Element* crown = row->Find("Winner/WinnerPicture");
        if (crown && crown->IsActiveInHierarchy()) shown.crowned.push_back(name.text);
    }
    const auto* spotlight = content.Find<platform::Label>("WinnerSpotlight/WinnerName");
    if (spotlight && spotlight->IsActiveInHierarchy()) shown.spotlight = spotlight->text;
    return shown;
}

}  // namespace

// Three teams' results are the two teams' with a row more: the crown on the winner's row alone,
// the winner called out under the rows, and the title, the column captions and every side's name
// drawn at the sizes of the two-team results.
TEST(ResultsSides, ThreeTeamsCrownTheirWinnerWithTheHeadersOfTwo) {
    testsdl::SdlGame g;
    ASSERT_TRUE(g.Opened());
    g.Frames(3);
    ASSERT_TRUE(PlayToResults(g, 2));
    const Shown two = Results(g);
    ASSERT_TRUE(g.Press(g.S().resultScreen, "Content/Ways/MainMenuButton"));
    ASSERT_TRUE(PlayToResults(g, 3));
    const Shown three = Results(g);

    ASSERT_EQ(two.names.size(), 2u);
    ASSERT_EQ(three.names.size(), 3u);
    ASSERT_EQ(two.captions.size(), 4u);
    for (const Shown* r : {&two, &three}) {
        EXPECT_EQ(r->crowned, std::vector<std::string>{"Team 2"});
        EXPECT_EQ(r->spotlight, "Team 2");
    }
    EXPECT_EQ(three.title, two.title);
    EXPECT_EQ(three.captions, two.captions);
    EXPECT_EQ(std::vector<int>(three.names.begin(), three.names.begin() + 2), two.names);
    EXPECT_EQ(three.names[2], two.names[0]);
}
