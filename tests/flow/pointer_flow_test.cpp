/*
 * Taps the game by position and not by calling a button directly, so an element that is covered or
 * drawn elsewhere makes a difference. Finger owns both the running TestGame and the PointerInput,
 * and its TapOn lays out the tree, works out where an element is drawn and sends a press and a
 * release there. The tests then read which screens are active.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/Affine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Layout.h"
#include "platform/ui/PointerInput.h"
#include "test_support/TestGame.h"

namespace {

// The real game tapped with a finger: a press and release at an element's drawn centre, through
// the same hit testing the backends feed.
class Finger {
  public:
    explicit Finger(const std::string& language) {
        t.preferences.SetString("ACTIVELANGUAGE", language);
        t.Start();
    }
    // Taps where `e` is drawn; false when `e` is missing.
    bool TapOn(const platform::Element* e) {
        if (!e) return false;
        // Layout runs before the rectangle is read, because a screen opened by the previous tap
        // may not have been placed yet.
        platform::LayoutTree(t.game->Root(), {0, 0, 1080, 1920});
        const platform::Rect& r = e->rect;
        // The centre is taken in the element's own rectangle and then carried through its world
        // transform. A rectangle at 100, 50 of size 200 by 80 gives 200, 90 before the transform.
        const platform::Vec2 centre =
            platform::Affine::World(*e).Apply({r.x + r.w / 2, r.y + r.h / 2});
        // Time only moves forward across taps: the first goes down at 100 and up at 180, the
        // second down at 280 and up at 360.
        input.Down(t.game->Root(), centre, time_ += 100);
        input.Up(t.game->Root(), centre, time_ += 80);
        t.Frame();
        // True says that the tap was sent, not that the element took it, so callers check the
        // resulting screens themselves.
        return true;
    }
    game::Scene& S() { return t.S(); }

    test_support::TestGame t;
    platform::PointerInput input;

  private:
    uint32_t time_ = 0;
};

TEST(PointerFlow, TappingTheMenuButtonsWhereTheyAreDrawnOpensTheirScreensInEveryLanguage) {
    struct Case {
        const char* button;
        platform::Element* game::Scene::*opens;
    };
    const Case cases[] = {{"OneOnOneButton", &game::Scene::gamePlaySettings},
                          {"TeamPlayButton", &game::Scene::teamGamePlaySettings},
                          {"BottomRow/SettingsButton", &game::Scene::settingsScreen}};
    for (const char* language : {"English", "Farsi"}) {
        for (const Case& c : cases) {
            Finger f(language);
            ASSERT_TRUE(f.TapOn(f.S().mainMenu->Find<platform::Button>(c.button)))
                << language << " " << c.button;
            EXPECT_TRUE((f.S().*c.opens)->IsActiveSelf()) << language << " " << c.button;
        }
    }
}

TEST(PointerFlow, TheExitQuestionTakesEveryTapUntilItIsAnswered) {
    Finger f("English");
    f.t.PressBack();
    ASSERT_TRUE(f.S().exitPopUp->IsActiveSelf());
    // The menu button under the dimmer does not answer.
    ASSERT_TRUE(f.TapOn(f.S().mainMenu->Find<platform::Button>("OneOnOneButton")));
    EXPECT_FALSE(f.S().gamePlaySettings->IsActiveSelf());
    EXPECT_TRUE(f.S().exitPopUp->IsActiveSelf());
    ASSERT_TRUE(f.TapOn(f.S().exitPopUp->Find<platform::Button>("Card/NoButton")));
    EXPECT_FALSE(f.S().exitPopUp->IsActiveSelf());
    EXPECT_FALSE(f.t.device.quitRequested);
    // The same button now opens its screen, which shows that the exit question, and not a badly
    // aimed tap, held back the first try.
    ASSERT_TRUE(f.TapOn(f.S().mainMenu->Find<platform::Button>("OneOnOneButton")));
    EXPECT_TRUE(f.S().gamePlaySettings->IsActiveSelf());
}

}  // namespace
