/*
 * Turns SDL mouse, touch, wheel, key and text events into calls on one PointerInput, with
 * positions in canvas units. Handle gets each event with the root of the element tree. A press
 * belongs to the device that began it, noted in fromMouse_ and finger_, and moves and releases
 * from the other device are dropped until it ends. Key downs go through Key, which sends back
 * presses to the device and the rest to PointerInput.
 */
#include "platform/sdl/SdlInput.h"

#include <string>

namespace platform::sdl {

SdlInput::SdlInput(SdlDevice& device, Vec2 canvas)
    : device_(device), canvas_(canvas), input_(canvas) {
    // Text events only while a field has the focus; on phones this opens the on-screen keyboard.
    input_.onKeyboard = [](bool open) {
        if (open)
            SDL_StartTextInput();
        else
            SDL_StopTextInput();
    };
}

// For example, x = 0.5 on a canvas 1080 wide gives 540.
Vec2 SdlInput::FingerPoint(const SDL_TouchFingerEvent& f) const {
    // SDL has already made finger positions relative to the letterboxed canvas viewport.
    return {f.x * canvas_.x, f.y * canvas_.y};
}

void SdlInput::Handle(const SDL_Event& ev, Element& root) {
    switch (ev.type) {
        case SDL_MOUSEBUTTONDOWN:
            // Without the id test, one tap would arrive twice: as a finger press and as the mouse
            // press SDL makes from it.
            if (ev.button.which == SDL_TOUCH_MOUSEID || ev.button.button != SDL_BUTTON_LEFT) break;
            mouse_ = {static_cast<float>(ev.button.x), static_cast<float>(ev.button.y)};
            // The position is stored before this test, so a later wheel turn lands under the
            // cursor even when the click itself is dropped.
            if (input_.Pressing()) break;
            input_.Down(root, mouse_, ev.button.timestamp);
            fromMouse_ = true;
            break;
        case SDL_MOUSEMOTION:
            if (ev.motion.which == SDL_TOUCH_MOUSEID) break;
            mouse_ = {static_cast<float>(ev.motion.x), static_cast<float>(ev.motion.y)};
            if (input_.Pressing() && fromMouse_) input_.Move(root, mouse_, ev.motion.timestamp);
            break;
        case SDL_MOUSEBUTTONUP:
            if (ev.button.which == SDL_TOUCH_MOUSEID || ev.button.button != SDL_BUTTON_LEFT) break;
            mouse_ = {static_cast<float>(ev.button.x), static_cast<float>(ev.button.y)};
            if (input_.Pressing() && fromMouse_) input_.Up(root, mouse_, ev.button.timestamp);
            break;
        case SDL_MOUSEWHEEL:
            if (ev.wheel.which != SDL_TOUCH_MOUSEID)
                input_.Wheel(root, mouse_, static_cast<float>(ev.wheel.y));
            break;
        case SDL_FINGERDOWN:
            if (ev.tfinger.touchId == SDL_MOUSE_TOUCHID || input_.Pressing()) break;
            input_.Down(root, FingerPoint(ev.tfinger), ev.tfinger.timestamp);
            fromMouse_ = false;
            finger_ = ev.tfinger.fingerId;
            break;
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            // finger_ keeps its last value after a press ends, so the id alone does not prove that
            // this finger owns the press.
            if (!input_.Pressing() || fromMouse_ || ev.tfinger.fingerId != finger_) break;
            if (ev.type == SDL_FINGERMOTION)
                input_.Move(root, FingerPoint(ev.tfinger), ev.tfinger.timestamp);
            else
                input_.Up(root, FingerPoint(ev.tfinger), ev.tfinger.timestamp);
            break;
        case SDL_KEYDOWN:
            Key(ev.key, root);
            break;
        case SDL_TEXTINPUT:
            input_.Text(root, ev.text.text);
            break;
        default:
            break;
    }
}

void SdlInput::Key(const SDL_KeyboardEvent& key, Element& root) {
    const SDL_Keycode sym = key.keysym.sym;
    if (sym == SDLK_ESCAPE || sym == SDLK_AC_BACK) {
        // Holding the key down goes back one step, not one per repeat.
        if (!key.repeat) device_.PressBack();
        return;
    }
#ifndef __EMSCRIPTEN__
    // A paste into the focused field, as typed text (a share link arrives this way). The
    // browser's own paste reaches the page's hidden field instead.
    if (sym == SDLK_v && (key.keysym.mod & (KMOD_CTRL | KMOD_GUI))) {
        if (char* text = SDL_GetClipboardText()) {
            // One line: a name field has no use for the rest.
            std::string line(text);
            SDL_free(text);
            // With no line break, find_first_of gives npos and the whole text stays; "ab\r\ncd"
            // becomes "ab".
            line = line.substr(0, line.find_first_of("\r\n"));
            if (!line.empty()) input_.Text(root, line);
        }
        return;
    }
#endif
    if (sym == SDLK_BACKSPACE) input_.KeyDown(root, PointerInput::Key::BACKSPACE);
    if (sym == SDLK_RETURN || sym == SDLK_KP_ENTER) input_.KeyDown(root, PointerInput::Key::ENTER);
}

}  // namespace platform::sdl
