/*
 * Turns raw pointer, key and wheel events into actions on widgets. Down finds what lies under the
 * pointer and records the candidates in press_: a widget, a slider and the lists around it. Move
 * either drives the slider or decides once whether a list takes the gesture, and Up clicks what is
 * still pressed. Stored pointers are looked up in the tree before they are followed, as handlers
 * may free elements between events. Keyboard focus lives separately in focused_ and outlasts the
 * press.
 */
#include "platform/ui/PointerInput.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Affine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Layout.h"
#include "platform/ui/PageScrollList.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/WidgetGeometry.h"

namespace platform {

namespace {

// Canvas units a pointer may wander before a tap becomes a drag (about a millimetre on a phone).
constexpr float kDragThreshold = 24;
// Canvas units scrolled for one unit of the wheel's dy.
constexpr float kWheelStep = 120;
// A finger resting this long before lifting ends a flick.
constexpr uint32_t kFlickTimeout = 100;

// Searches depth first with the last child first, so later siblings win, and children win over
// their parent. The point stays in canvas space; each level combines the transforms so far and
// inverts them to test its own unscaled rect. An element that clips rules out its whole subtree
// when the point is outside it.
Element* Hit(Element& e, const Affine& parent, Vec2 p) {
    if (!e.IsActiveSelf()) return nullptr;
    const Affine m = Affine::HasLocal(e) ? parent * Affine::Local(e) : parent;
    const Vec2 local = m.IsIdentity() ? p : m.Inverse().Apply(p);
    const bool inside = e.rect.Contains(local.x, local.y);
    if (e.clipChildren && !inside) return nullptr;
    // Off-page tiles of a page list keep old places: only those in view are hit.
    const auto [first, end] = ChildrenInView(e);
    // The test reads i before lowering it, so the unsigned index stops at first without wrapping:
    // a range of 1 to 3 visits 2, then 1.
    for (size_t i = end; i-- > first;)
        if (Element* h = Hit(*e.Child(i), m, p)) return h;
    return e.raycastTarget && inside ? &e : nullptr;
}

// The point in the element's own, unscaled layout space.
Vec2 LocalPoint(const Element& e, Vec2 p) {
    const Affine m = Affine::World(e);
    return m.IsIdentity() ? p : m.Inverse().Apply(p);
}

bool Inside(const Element& e, Vec2 p) {
    const Vec2 local = LocalPoint(e, p);
    return e.rect.Contains(local.x, local.y);
}

// Compares addresses only and never follows e, so it can be asked about an element that has been
// freed.
bool InTree(const Element& at, const Element* e) {
    if (&at == e) return true;
    for (const auto& c : at.Children())
        if (InTree(*c, e)) return true;
    return false;
}

Dropdown* FindOpenDropdown(Element& e) {
    if (!e.IsActiveSelf()) return nullptr;
    if (auto* d = dynamic_cast<Dropdown*>(&e); d && d->expanded) return d;
    for (const auto& c : e.Children())
        if (Dropdown* d = FindOpenDropdown(*c)) return d;
    return nullptr;
}

// Widgets that act on release. Slider is absent because it follows the pointer from the press
// onwards.
bool Clickable(Element* e) {
    return dynamic_cast<Button*>(e) || dynamic_cast<Toggle*>(e) || dynamic_cast<Dropdown*>(e) ||
           dynamic_cast<InputField*>(e);
}

}  // namespace

Element* PointerInput::HitTest(Element& root, Vec2 point) { return Hit(root, {}, point); }

bool PointerInput::Alive(Element& root, const Element* e) { return e && InTree(root, e); }

Button* PointerInput::PressedButton(Element& root) const {
    // Checked against the tree before the cast: the game may have freed it.
    return Alive(root, press_.target) ? dynamic_cast<Button*>(press_.target) : nullptr;
}

void PointerInput::Down(Element& root, Vec2 p, uint32_t time) {
    // Handlers of earlier events may have changed the tree since it was last laid out.
    LayoutTree(root, {0, 0, canvas_.x, canvas_.y});
    press_ = {};
    press_.active = true;
    press_.start = press_.last = p;
    press_.lastTime = time;

    Element* hit = HitTest(root, p);
    // A press anywhere but on the focused field ends its entry, even when nothing is hit.
    if (focused_ && hit != focused_) Unfocus(root);

    // An open list takes the press before anything else, whatever lies beneath it.
    if (Dropdown* open = FindOpenDropdown(root)) {
        const int option = DropdownOptionAt(*open, p, canvas_);
        if (option >= 0) {
            press_.openList = open;
            press_.option = option;
        } else if (hit == open) {
            press_.target = open;  // its box: the release closes it
        } else {
            open->expanded = false;  // a tap elsewhere only closes the list
        }
        return;
    }

    // The walk goes on above the first widget, because a list further up may still claim the
    // gesture as a drag. Only the nearest widget is kept: a button inside another clickable
    // element hides the outer one.
    bool widgetFound = false;
    for (Element* at = hit; at; at = at->Parent()) {
        if (!widgetFound) {
            if (Clickable(at)) {
                press_.target = at;
                widgetFound = true;
            } else if (auto* slider = dynamic_cast<Slider*>(at)) {
                press_.slider = slider;
                widgetFound = true;
            }
        }
        if (!press_.list) press_.list = dynamic_cast<ScrollList*>(at);
        if (!press_.pages) press_.pages = dynamic_cast<PageScrollList*>(at);
    }
    if (auto* button = dynamic_cast<Button*>(press_.target)) button->pressed = button->interactable;
    // The slider jumps to the pointer at once, without waiting for a move.
    if (press_.slider && press_.slider->interactable)
        press_.slider->SetNormalizedValue(
            SliderValueAt(*press_.slider, LocalPoint(*press_.slider, p).x));
}

void PointerInput::Move(Element& root, Vec2 p, uint32_t time) {
    // Equal or earlier times are skipped: they would divide by zero or wrap the unsigned
    // difference.
    if (time > press_.lastTime) {
        const float v =
            (p.x - press_.last.x) / (static_cast<float>(time - press_.lastTime) / 1000.f);
        // Smoothed so that one jittery event does not decide a flick. From rest, 12 units in 16 ms
        // are 750 a second and give 450.
        press_.velocityX = 0.6f * v + 0.4f * press_.velocityX;
    }
    if (press_.slider) {
        if (Alive(root, press_.slider) && press_.slider->interactable)
            press_.slider->SetNormalizedValue(
                SliderValueAt(*press_.slider, LocalPoint(*press_.slider, p).x));
    } else {
        // Checked until a list takes the gesture, and the direction is then fixed for the rest of
        // the press.
        if (press_.drag == Drag::NONE && !press_.openList) {
            const float dx = p.x - press_.start.x, dy = p.y - press_.start.y;
            if (std::max(std::fabs(dx), std::fabs(dy)) > kDragThreshold) {
                // The longer axis decides, with a tie going to vertical. Without a matching list
                // the drag stays NONE, and the press can still click.
                if (std::fabs(dy) >= std::fabs(dx) && Alive(root, press_.list))
                    press_.drag = Drag::VERTICAL;
                else if (std::fabs(dx) > std::fabs(dy) && Alive(root, press_.pages))
                    press_.drag = Drag::HORIZONTAL;
                if (press_.drag != Drag::NONE) {
                    // The list takes the gesture: the press under the finger is called off.
                    if (Button* b = PressedButton(root)) b->pressed = false;
                    // Keeps the release from clicking what the drag began on.
                    press_.target = nullptr;
                    // The first step then includes the distance spent reaching the threshold, so
                    // the content catches up with the finger: from y 500 to 470 it scrolls by 30.
                    press_.last = press_.start;
                }
            }
        }
        if (press_.drag == Drag::VERTICAL && Alive(root, press_.list))
            press_.list->ScrollBy(-(p.y - press_.last.y));
        if (press_.drag == Drag::HORIZONTAL && Alive(root, press_.pages))
            press_.pages->DragBy(-(p.x - press_.last.x));
        // Sliding off a held button releases its look, and sliding back presses it again.
        if (Button* b = PressedButton(root)) b->pressed = b->interactable && Inside(*b, p);
    }
    press_.last = p;
    press_.lastTime = time;
}

void PointerInput::Up(Element& root, Vec2 p, uint32_t time) {
    // Copied and cleared before any handler runs, so Pressing() is already false inside them.
    const Press press = press_;
    press_ = {};
    if (press.openList) {
        // The choice counts only when the release is on the option that was pressed; otherwise the
        // list stays open.
        if (Alive(root, press.openList) &&
            DropdownOptionAt(*press.openList, p, canvas_) == press.option)
            press.openList->ChooseOption(press.option);
        return;
    }
    if (press.drag == Drag::HORIZONTAL && Alive(root, press.pages)) {
        // lastTime is that of the last move, so a finger held still for over 100 ms turns the page
        // by distance alone.
        const bool resting = time > press.lastTime + kFlickTimeout;
        // Negated because a finger moving left pulls in what lies to the right; EndDrag itself
        // allows for right-to-left.
        press.pages->EndDrag(resting ? 0 : -press.velocityX);
    }
    if (!press.target || !Alive(root, press.target)) return;
    auto* button = dynamic_cast<Button*>(press.target);
    // Cleared before the inside test, so a release outside does not leave the button looking held.
    if (button) button->pressed = false;
    if (!Inside(*press.target, p)) return;
    if (button) {
        button->Click();
    } else if (auto* toggle = dynamic_cast<Toggle*>(press.target)) {
        toggle->Click();
    } else if (auto* dropdown = dynamic_cast<Dropdown*>(press.target)) {
        dropdown->Click();
    } else if (auto* field = dynamic_cast<InputField*>(press.target)) {
        // A disabled or hidden field refuses the click, and the keyboard is then left alone.
        // Tapping a field that already has the focus reports it to onKeyboard again.
        if (field->Click()) Focus(field);
    }
}

void PointerInput::Text(Element& root, const std::string& utf8) {
    if (focused_ && Alive(root, focused_)) focused_->InsertText(utf8);
}

void PointerInput::KeyDown(Element& root, Key key) {
    if (!focused_ || !Alive(root, focused_)) return;
    if (key == Key::BACKSPACE) focused_->Backspace();
    if (key == Key::ENTER) {
        // A field that takes its entry on Enter keeps the focus for the next one.
        if (focused_->onSubmit.HasHandlers())
            focused_->Submit();
        else
            Unfocus(root);
    }
}

// Lays out first, as Down does, then scrolls the nearest ScrollList at or above the point. Page
// lists on the way up are passed over.
void PointerInput::Wheel(Element& root, Vec2 point, float dy) {
    LayoutTree(root, {0, 0, canvas_.x, canvas_.y});
    for (Element* at = HitTest(root, point); at; at = at->Parent()) {
        if (auto* list = dynamic_cast<ScrollList*>(at)) {
            list->ScrollBy(-dy * kWheelStep);
            return;
        }
    }
}

void PointerInput::Focus(InputField* field) {
    focused_ = field;
    // An unset std::function throws when called, hence the test.
    if (onKeyboard) onKeyboard(true);
}

// Tells the field only if it is still in the tree, but drops the pointer and reports the lost
// focus either way, so a destroyed field still closes the keyboard.
void PointerInput::Unfocus(Element& root) {
    if (focused_ && Alive(root, focused_)) focused_->Unfocus();
    focused_ = nullptr;
    if (onKeyboard) onKeyboard(false);
}

// When the shown field and focused_ agree nothing happens, so this can run after every frame
// without repeated keyboard calls.
void PointerInput::Update(Element& root, InputField* focusedShown) {
    if (focusedShown && focusedShown != focused_) {
        Focus(focusedShown);  // the game focused a field itself
    } else if (!focusedShown && focused_) {
        // Hidden, destroyed or unfocused by the game: close the keyboard.
        Unfocus(root);
    }
}

}  // namespace platform
