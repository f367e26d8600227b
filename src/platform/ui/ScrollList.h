#pragma once
#include "platform/ui/Element.h"

namespace platform {

// A vertical list: its content element stacks its children top to bottom (each takes its
// preferredSize as height) and scrolls inside this element's rectangle.
class ScrollList : public Element {
public:
    explicit ScrollList(std::string n = "");
    Element* content = nullptr;
    // Scroll offset in canvas units from the top; the layout pass clamps it.
    float scrollOffset = 0;
    // 1 = top, 0 = bottom (a list shorter than its view is always at both).
    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float p);
    float ContentHeight() const;
    float ViewHeight() const { return rect.h; }
    // Drag by a distance (positive scrolls towards the end).
    void ScrollBy(float dy);
    void ClampOffset();
    // Applies a position set before the view's height was known; the layout pass calls it.
    void ApplyPendingPosition();

private:
    float pendingNormalized_ = -1;
};

}  // namespace platform
