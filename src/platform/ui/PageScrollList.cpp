/*
 * Turns the view's size into a grid, counts pages from it, and moves scrollX between them. A drag
 * shifts scrollX directly, EndDrag picks the page to rest on, and Animate then closes the distance
 * over the following frames. The counts read rect, so they follow the last layout.
 */
#include "platform/ui/PageScrollList.h"

#include <algorithm>
#include <cmath>

namespace platform {

PageScrollList::PageScrollList(std::string n) : Element(std::move(n)) {
    raycastTarget = true;
    clipChildren = true;
    content = Add<Element>("Content");
}

int PageScrollList::Columns() const {
    // n items have only n - 1 gaps, hence the spacing added to the width: 1080 wide with items of
    // 400 and gaps of 40 gives 1120 / 440, so 2 columns.
    return std::max(1, static_cast<int>((rect.w + itemSpacing) / (itemSize.x + itemSpacing)));
}

int PageScrollList::Rows() const {
    return std::max(1, static_cast<int>((rect.h + itemSpacing) / (itemSize.y + itemSpacing)));
}

int PageScrollList::PageCount() const {
    int shown = 0;
    for (const auto& c : content->Children())
        if (c->IsActiveSelf()) ++shown;
    const int per = ItemsPerPage();
    // Rounds up: 5 items at 4 a page make 2 pages, and no items still make 1.
    return std::max(1, (shown + per - 1) / per);
}

float PageScrollList::PageShift(int page) const {
    const float d = page * rect.w - scrollX;
    return pixelSnap > 0 ? std::round(d * pixelSnap) / pixelSnap : d;
}

int PageScrollList::PageOfItem(int n) const { return n / ItemsPerPage(); }

void PageScrollList::GoToPage(int page) { page_ = std::clamp(page, 0, PageCount() - 1); }

void PageScrollList::DragBy(float dx) {
    dragging = true;
    // dx is measured left to right; later pages lie to the left under right-to-left.
    scrollX += IsRightToLeft() ? -dx : dx;
}

void PageScrollList::EndDrag(float velocityX) {
    dragging = false;
    if (IsRightToLeft()) velocityX = -velocityX;
    const float pageWidth = std::max(1.f, rect.w);
    const float moved = scrollX - page_ * pageWidth;
    if (moved > pageWidth * 0.2f || velocityX > 800)
        GoToPage(page_ + 1);
    else if (moved < -pageWidth * 0.2f || velocityX < -800)
        GoToPage(page_ - 1);
}

void PageScrollList::Animate(float dt) {
    if (dragging) return;
    const float target = page_ * rect.w;
    const float t = std::min(1.f, dt * 12.f);
    scrollX += (target - scrollX) * t;
    // Landing exactly on the target is what lets Moving() turn false.
    if (std::fabs(target - scrollX) < 0.5f) scrollX = target;
}

}  // namespace platform
