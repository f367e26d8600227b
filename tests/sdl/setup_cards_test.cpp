#include <gtest/gtest.h>

#include <string>

#include "SdlGame.h"
#include "app/scene/Theme.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/ui/Slider.h"
#include "platform/ui/WidgetGeometry.h"

namespace {

// A thumb on a handle at either end of its slider still lands on the card, not its edge.
constexpr float kHandleRoom = 60, kHandleRoomAbove = 25;

void ExpectRoomyCards(platform::Element& screen, std::initializer_list<const char*> cards) {
    float lastCardBottom = 0;
    for (const char* name : cards) {
        SCOPED_TRACE(name);
        platform::Element* card = screen.Find(name);
        ASSERT_NE(card, nullptr);
        const platform::Rect c = card->rect;
        lastCardBottom = std::max(lastCardBottom, c.y + c.h);
        auto* slider = card->Find<platform::Slider>("Slider");
        if (!slider) continue;
        const platform::SliderParts parts = platform::SliderLayout(*slider);
        const float r = parts.handleRadius;
        EXPECT_GE(parts.travelMin - r - c.x, kHandleRoom);
        EXPECT_GE(c.x + c.w - (parts.travelMax + r), kHandleRoom);
        EXPECT_GE(c.y + c.h - (parts.handle.y + r), kHandleRoomAbove);
    }
    // Next follows the cards closely: no empty band between them.
    const platform::Rect next = screen.Find("NextButton")->rect;
    EXPECT_GE(next.y - lastCardBottom, 20);
    EXPECT_LE(next.y - lastCardBottom, 110) << screen.name;
    // And keeps its room above the screen's foot, in reach of a thumb.
    EXPECT_LE(next.y + next.h, platform::kCanvasSize.y - 60) << screen.name;
}

}  // namespace

// Both set-up screens in both interface languages: the slider handles stay well inside their
// cards, Next follows the last card, and the team pair's choices show at their designed size.
TEST(SetupCards, CardsKeepRoomAndTheTeamChoicesKeepTheirSize) {
    testsdl::SdlGame g;
    ASSERT_TRUE(g.Opened());
    g.Frames(3);
    const game::CaptionSize choice = game::theme::SizeOf(game::theme::Role::CHOICE);
    for (const char* language : {"English", "Farsi"}) {
        SCOPED_TRACE(language);
        const bool farsi = std::string(language) == "Farsi";
        if (farsi) {
            ASSERT_TRUE(g.PickLanguage("Farsi"));
        }
        game::Scene& s = g.S();
        ASSERT_TRUE(g.Press(s.mainMenu, "OneOnOneButton"));
        g.Frames(2);
        ExpectRoomyCards(*s.gamePlaySettings, {"TimerCard", "WordsCard", "RoundsCard"});
        ASSERT_TRUE(g.Press(s.gamePlaySettings, "BackButton"));

        ASSERT_TRUE(g.Press(s.mainMenu, "TeamPlayButton"));
        g.Frames(2);
        ExpectRoomyCards(*s.teamGamePlaySettings,
                         {"TeamsCard", "TimerCard", "WordsCard", "RoundsCard"});
        for (const char* toggle : {"TwoTeamsToggle", "ThreeTeamsToggle"}) {
            SCOPED_TRACE(toggle);
            auto* caption = s.teamGamePlaySettings->Find<platform::Label>(
                std::string("TeamsCard/TeamToggles/") + toggle + "/Text");
            ASSERT_NE(caption, nullptr);
            EXPECT_EQ(g.app.Drawer()->ShownFontSize(*caption),
                      farsi ? choice.farsi : choice.english);
        }
        ASSERT_TRUE(g.Press(s.teamGamePlaySettings, "BackButton"));
    }
}
