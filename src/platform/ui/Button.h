#pragma once
#include "platform/host/CallbackList.h"
#include "platform/ui/Element.h"

namespace platform {

class Button : public Element {
public:
    explicit Button(std::string n = "") : Element(std::move(n)) { raycastTarget = true; }
    bool interactable = true;
    CallbackList<> onClick;
    // What a tap does: raises onClick when the button is usable and shown. Returns whether it did.
    bool Click() {
        if (!interactable || !IsActiveInHierarchy()) return false;
        onClick.Invoke();
        return true;
    }
    // Fill while pressed and while unusable; the backend draws them.
    Color pressedColor{0, 0, 0, 60};
    bool pressed = false;
};

}  // namespace platform
