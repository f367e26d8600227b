/*
 * Converts between a scroll offset and a normalised position over the scrollable range, which is
 * the content height minus the view height, worked out afresh on each call. A position that is set
 * is also kept as a pending wish, which ApplyPendingPosition turns into an offset once. A negative
 * pending value means there is no wish.
 */
#include "platform/ui/ScrollList.h"

#include <algorithm>

namespace platform {

ScrollList::ScrollList(std::string n) : Element(std::move(n)) {
    raycastTarget = true;
    clipChildren = true;
    content = Add<Element>("Content");
    content->layout = LayoutKind::VERTICAL;
}

float ScrollList::ContentHeight() const {
    float h = content->padding * 2;
    size_t shown = 0;
    for (const auto& c : content->Children()) {
        if (!c->IsActiveSelf()) continue;
        h += c->preferredSize;
        ++shown;
    }
    // Spacing lies only between shown children: three rows of 100 with spacing 10 and padding 5
    // give 10 + 300 + 20 = 330.
    if (shown > 1) h += content->spacing * static_cast<float>(shown - 1);
    return h;
}

float ScrollList::VerticalNormalizedPosition() const {
    const float range = ContentHeight() - ViewHeight();
    if (range <= 0) return pendingNormalized_ >= 0 ? pendingNormalized_ : 1.f;
    return 1.f - std::clamp(scrollOffset / range, 0.f, 1.f);
}

void ScrollList::SetVerticalNormalizedPosition(float p) {
    p = std::clamp(p, 0.f, 1.f);
    const float range = ContentHeight() - ViewHeight();
    scrollOffset = range > 0 ? (1.f - p) * range : 0;
    // The view height is known only after layout; keep the wish for the next pass.
    pendingNormalized_ = p;
}

void ScrollList::ScrollBy(float dy) {
    // A drag cancels a waiting wish, which would otherwise move the list back on the next pass.
    pendingNormalized_ = -1;
    scrollOffset += dy;
    ClampOffset();
}

void ScrollList::ApplyPendingPosition() {
    if (pendingNormalized_ < 0) return;
    const float range = ContentHeight() - ViewHeight();
    scrollOffset = range > 0 ? (1.f - pendingNormalized_) * range : 0;
    pendingNormalized_ = -1;
}

void ScrollList::ClampOffset() {
    const float range = std::max(0.f, ContentHeight() - ViewHeight());
    scrollOffset = std::clamp(scrollOffset, 0.f, range);
}

}  // namespace platform
