#pragma once
#include <string>

#include "platform/ui/Affine.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Layout.h"
#include "platform/ui/PointerInput.h"
#include "test_support/TestGame.h"

namespace test_support {

// A finger and a keyboard on the real game: taps land where an element is drawn, through the
// same hit testing the backends feed, and keys go to the field that has the focus. After every
// frame the input follows the field the game shows focused, as the backends do once they draw.
class Finger {
  public:
    explicit Finger(TestGame& game) : t_(game) {}

    // Taps where `e` is drawn, then runs a frame; false when `e` is missing.
    bool TapOn(const platform::Element* e) {
        if (!e) return false;
        platform::LayoutTree(Root(), {0, 0, 1080, 1920});
        const platform::Rect& r = e->rect;
        const platform::Vec2 centre =
            platform::Affine::World(*e).Apply({r.x + r.w / 2, r.y + r.h / 2});
        input.Down(Root(), centre, time_ += 100);
        input.Up(Root(), centre, time_ += 80);
        Frame();
        return true;
    }
    void Type(const std::string& text) { input.Text(Root(), text); }
    void Enter() {
        input.KeyDown(Root(), platform::PointerInput::Key::ENTER);
        Frame();
    }
    void Frame(float seconds = 1.f / 60) {
        t_.Frame(seconds);
        input.Update(Root(), FocusedField(Root()));
    }
    platform::InputField* Focused() const { return input.Focused(); }

    platform::PointerInput input;

  private:
    platform::Element& Root() { return t_.game->Root(); }
    static platform::InputField* FocusedField(platform::Element& e) {
        if (!e.IsActiveSelf()) return nullptr;
        if (auto* field = dynamic_cast<platform::InputField*>(&e); field && field->IsFocused())
            return field;
        for (const auto& child : e.Children())
            if (platform::InputField* f = FocusedField(*child)) return f;
        return nullptr;
    }

    TestGame& t_;
    uint32_t time_ = 0;
};

}  // namespace test_support
