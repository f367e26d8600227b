#pragma once
#include <SDL.h>

#include "platform/sdl/SdlDevice.h"
#include "platform/ui/Element.h"
#include "platform/ui/PointerInput.h"

namespace platform {
class InputField;
}  // namespace platform

namespace platform::sdl {

// Translates SDL events into the plain pointer, text and key events of PointerInput, which does
// the hit testing, tap-versus-drag and focus. One pointer at a time: the mouse or the first
// finger; the mouse events SDL makes up from touches are ignored. The back key goes to the device.
class SdlInput {
  public:
    explicit SdlInput(SdlDevice& device, Vec2 canvas = kCanvasSize);

    void Handle(const SDL_Event& event, Element& root);
    // After drawing: keeps the keyboard in step with the field the game shows focused.
    void Update(Element& root, InputField* focusedShown) { input_.Update(root, focusedShown); }

    // The topmost active raycast target under a canvas point (null when none).
    static Element* HitTest(Element& root, Vec2 point) {
        return PointerInput::HitTest(root, point);
    }
    // The field typing goes to (may be stale: check it against the tree before use).
    InputField* Focused() const { return input_.Focused(); }

  private:
    void Key(const SDL_KeyboardEvent& key, Element& root);
    Vec2 FingerPoint(const SDL_TouchFingerEvent& f) const;

    SdlDevice& device_;
    Vec2 canvas_;
    PointerInput input_;
    bool fromMouse_ = false;
    SDL_FingerID finger_ = 0;
    Vec2 mouse_;
};

}  // namespace platform::sdl
