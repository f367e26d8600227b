#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/scene/Theme.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "test_support/TestGame.h"

namespace {

// A finger covers about 120 canvas units on a phone held at arm's length.
constexpr float kSmallestTarget = 120;

bool TakesTaps(const platform::Element& e) {
    return dynamic_cast<const platform::Button*>(&e) || dynamic_cast<const platform::Toggle*>(&e) ||
           dynamic_cast<const platform::Slider*>(&e) ||
           dynamic_cast<const platform::InputField*>(&e) ||
           dynamic_cast<const platform::Dropdown*>(&e);
}

// Path of an element from the root, for the failure message.
std::string PathOf(const platform::Element& e) {
    std::string path = e.name;
    for (const platform::Element* p = e.Parent(); p && p->Parent(); p = p->Parent())
        path = p->name + "/" + path;
    return path;
}

void CollectSmallTargets(const platform::Element& e, std::vector<std::string>& small) {
    // Unplaced elements (templates not yet laid out) and hidden tap blockers do not count.
    if (TakesTaps(e) && e.rect.w > 0 && e.rect.h > 0 &&
        (e.rect.w < kSmallestTarget || e.rect.h < kSmallestTarget))
        small.push_back(PathOf(e) + " " + std::to_string(static_cast<int>(e.rect.w)) + "x" +
                        std::to_string(static_cast<int>(e.rect.h)));
    for (const auto& c : e.Children()) CollectSmallTargets(*c, small);
}

}  // namespace

// Buttons whose caption falls below the WCAG AA contrast on the button's own fill.
void CollectFaintCaptions(const platform::Element& e, std::vector<std::string>& faint) {
    if (auto* button = dynamic_cast<const platform::Button*>(&e); button && e.color.a == 255) {
        auto* caption = e.Find<platform::Label>("Text");
        if (caption && !caption->text.empty() &&
            game::theme::Contrast(caption->textColor, e.color) < 4.5f)
            faint.push_back(PathOf(e));
    }
    for (const auto& c : e.Children()) CollectFaintCaptions(*c, faint);
}

TEST(Captions, ContrastOfTheThemeInksMatchesWcag) {
    EXPECT_FLOAT_EQ(game::theme::Contrast({255, 255, 255, 255}, {0, 0, 0, 255}), 21);
    EXPECT_FLOAT_EQ(game::theme::Contrast({10, 20, 30, 255}, {10, 20, 30, 255}), 1);
    // The answer colours are too light for white text.
    for (platform::Color fill : {game::theme::kCorrect, game::theme::kSky, game::theme::kAccent})
        EXPECT_EQ(game::theme::TextOn(fill), game::theme::kTextDark);
    EXPECT_EQ(game::theme::TextOn(game::theme::kCard), game::theme::kText);
}

TEST(Captions, EveryButtonCaptionReadsOnItsFillAndALitToggleOnItsFace) {
    test_support::TestGame t;
    t.Start();
    ASSERT_TRUE(t.Press(t.S().mainMenu, "OneOnOneButton"));
    ASSERT_TRUE(t.Press(t.S().gamePlaySettings, "NextButton"));
    t.Frame();
    std::vector<std::string> faint;
    CollectFaintCaptions(*t.S().root, faint);
    EXPECT_TRUE(faint.empty()) << ::testing::PrintToString(faint);

    // A chosen pill shows its caption in the ink of its lit face, and the plain ink again when
    // another is chosen.
    auto* on = t.S().settingsScreen->Find<platform::Toggle>("SoundCard/SoundToggles/OnToggle");
    auto* off = t.S().settingsScreen->Find<platform::Toggle>("SoundCard/SoundToggles/OffToggle");
    ASSERT_TRUE(on && off);
    t.S().settingsScreen->SetActive(true);
    t.Frame();
    EXPECT_EQ(on->Find<platform::Label>("Text")->textColor, game::theme::kTextDark);
    EXPECT_EQ(off->Find<platform::Label>("Text")->textColor, game::theme::kText);
    ASSERT_TRUE(off->Click());
    t.Frame();
    EXPECT_EQ(on->Find<platform::Label>("Text")->textColor, game::theme::kText);
    EXPECT_EQ(off->Find<platform::Label>("Text")->textColor, game::theme::kTextDark);
}

TEST(TouchTargets, EveryControlOfEveryScreenIsAtLeastAFingerWide) {
    for (const char* language : {"English", "Farsi"}) {
        SCOPED_TRACE(language);
        test_support::TestGame t;
        t.preferences.SetString("ACTIVELANGUAGE", language);
        t.Start();
        // Through to the topic screen, so its tiles exist; every other screen is built at start.
        ASSERT_TRUE(t.Press(t.S().mainMenu, "OneOnOneButton"));
        ASSERT_TRUE(t.Press(t.S().gamePlaySettings, "NextButton"));
        t.Frame();
        ASSERT_TRUE(t.S().categorySelection->IsActiveSelf());

        std::vector<std::string> small;
        CollectSmallTargets(*t.S().root, small);
        EXPECT_TRUE(small.empty()) << ::testing::PrintToString(small);
    }
}
