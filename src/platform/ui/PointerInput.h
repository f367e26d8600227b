#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/ui/Element.h"

namespace platform {

class Button;
class Dropdown;
class InputField;
class PageScrollList;
class ScrollList;
class Slider;

// Pointer, text and key input on the element tree, fed by a backend with plain events: one
// pointer's down, move and up in canvas units with a time in milliseconds, typed text, editing
// keys and the wheel. A press goes to the topmost active raycast target under it, respecting
// clipping; the nearest widget at or above that element takes it, and a target without a widget
// (a dialog's dimmer) swallows it. Buttons show `pressed` while held and click on a release
// inside; a drag past a small threshold hands the gesture to the scroll list (vertical) or page
// list (horizontal) around the press instead. Pointers to elements are kept only while a press
// lasts and are checked against the tree before each use, since the game may destroy what was
// pressed.
class PointerInput {
  public:
    enum class Key { BACKSPACE, ENTER };

    explicit PointerInput(Vec2 canvas = {1080, 1920}) : canvas_(canvas) {}

    // Told true when a text field takes the focus and false when it loses it, so the backend can
    // open and close the on-screen keyboard.
    std::function<void(bool)> onKeyboard;

    void Down(Element& root, Vec2 point, uint32_t timeMs);
    void Move(Element& root, Vec2 point, uint32_t timeMs);
    void Up(Element& root, Vec2 point, uint32_t timeMs);
    // True between a down and its up.
    bool Pressing() const { return press_.active; }
    void Text(Element& root, const std::string& utf8);
    void KeyDown(Element& root, Key key);
    // Scrolls the list under the point; positive dy scrolls towards the top.
    void Wheel(Element& root, Vec2 point, float dy);
    // After drawing: keeps the focus in step with the field the game shows focused.
    void Update(Element& root, InputField* focusedShown);
    InputField* Focused() const { return focused_; }

    // The topmost active raycast target under a canvas point (null when none).
    static Element* HitTest(Element& root, Vec2 point);

  private:
    enum class Drag { NONE, VERTICAL, HORIZONTAL };
    struct Press {
        bool active = false;
        Vec2 start, last;
        uint32_t lastTime = 0;
        float velocityX = 0;
        Element* target = nullptr;  // Button, Toggle, Dropdown or InputField to click on release
        Slider* slider = nullptr;
        ScrollList* list = nullptr;
        PageScrollList* pages = nullptr;
        Dropdown* openList = nullptr;  // a press on an open dropdown's list
        int option = -1;
        Drag drag = Drag::NONE;
    };

    void Focus(InputField* field);
    void Unfocus(Element& root);
    static bool Alive(Element& root, const Element* e);
    // The button under the press, if it is still in the tree.
    Button* PressedButton(Element& root) const;

    Vec2 canvas_;
    Press press_;
    InputField* focused_ = nullptr;
};

}  // namespace platform
