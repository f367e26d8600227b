#pragma once
#include <SDL.h>

#include "platform/sdl/SdlDevice.h"
#include "platform/ui/Element.h"

namespace platform {
class Button;
class Dropdown;
class InputField;
class PageScrollList;
class ScrollList;
class Slider;
}  // namespace platform

namespace platform::sdl {

// Turns SDL events into widget actions on the element tree. One pointer at a time (the mouse or
// the first finger; the mouse events SDL makes up from touches are ignored). A press goes to the
// topmost active raycast target under it, respecting clipping; the nearest widget at or above
// that element takes it, and a target without a widget (a dialog's dimmer) swallows it. Buttons
// show `pressed` while held and click on a release inside; a drag past a small threshold hands the
// gesture to the scroll list (vertical) or page list (horizontal) around the press instead.
// Pointers to elements are kept only while a press lasts and are checked against the tree before
// each use, since the game may destroy what was pressed.
class SdlInput {
  public:
    explicit SdlInput(SdlDevice& device, Vec2 canvas = {1080, 1920})
        : device_(device), canvas_(canvas) {}

    void Handle(const SDL_Event& event, Element& root);
    // After drawing: keeps the keyboard in step with the field the game shows focused.
    void Update(Element& root, InputField* focusedShown);

    // The topmost active raycast target under a canvas point (null when none).
    static Element* HitTest(Element& root, Vec2 point);
    // The field typing goes to (may be stale: check it against the tree before use).
    InputField* Focused() const { return focused_; }

  private:
    enum class Drag { NONE, VERTICAL, HORIZONTAL };
    struct Press {
        bool active = false;
        bool fromMouse = false;
        SDL_FingerID finger = 0;
        Vec2 start, last;
        Uint32 lastTime = 0;
        float velocityX = 0;
        Element* target = nullptr;  // Button, Toggle, Dropdown or InputField to click on release
        Slider* slider = nullptr;
        ScrollList* list = nullptr;
        PageScrollList* pages = nullptr;
        Dropdown* openList = nullptr;  // a press on an open dropdown's list
        int option = -1;
        Drag drag = Drag::NONE;
    };

    void Down(Element& root, Vec2 p, Uint32 time);
    void Move(Element& root, Vec2 p, Uint32 time);
    void Up(Element& root, Vec2 p, Uint32 time);
    void Key(const SDL_KeyboardEvent& key, Element& root);
    void Wheel(Element& root, float dy);
    void Focus(InputField* field);
    void Unfocus(Element& root);
    bool Alive(Element& root, const Element* e) const;
    Vec2 FingerPoint(const SDL_TouchFingerEvent& f) const;

    SdlDevice& device_;
    Vec2 canvas_;
    Press press_;
    Vec2 mouse_;
    InputField* focused_ = nullptr;
};

}  // namespace platform::sdl
