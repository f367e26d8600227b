/*
 * Derives the rectangles of widget parts from the widget's laid-out rect and current state,
 * storing nothing. The functions that turn a point into a value or an option call the same layout
 * functions that place the parts, so the two directions stay inverse to each other; change a size
 * in the layout function, not in its callers.
 */
#include "platform/ui/WidgetGeometry.h"

#include <algorithm>

namespace platform {

SliderParts SliderLayout(const Slider& s) {
    const Rect& r = s.rect;
    SliderParts p;
    // Big enough for a thumb on a phone, never taller than the slider.
    p.handleRadius = std::clamp(r.h * 0.45f, 30.f, 60.f);
    // A narrow slider shrinks the handle further: 100 by 100 gives 45 from the height, then 25
    // from the width.
    p.handleRadius = std::min(p.handleRadius, std::max(8.f, r.w / 4));
    const float trackH = std::clamp(r.h * 0.22f, 10.f, 28.f);
    const float cy = r.y + r.h / 2;
    p.travelMin = r.x + p.handleRadius;
    // Keeps the range from turning negative when the slider is narrower than its handle.
    p.travelMax = std::max(p.travelMin, r.x + r.w - p.handleRadius);
    p.track = {r.x, cy - trackH / 2, r.w, trackH};
    const bool rightToLeft = s.IsRightToLeft();
    // t counts from the left edge, so right-to-left mirrors the value: 0.25 puts the handle at
    // 0.75 of the travel.
    const float t = rightToLeft ? 1.f - s.NormalizedValue() : s.NormalizedValue();
    const float hx = p.travelMin + t * (p.travelMax - p.travelMin);
    p.fill = rightToLeft ? Rect{hx, p.track.y, r.x + r.w - hx, trackH}
                         : Rect{r.x, p.track.y, hx - r.x, trackH};
    p.handle = {hx, cy};
    return p;
}

float SliderValueAt(const Slider& s, float x) {
    const SliderParts p = SliderLayout(s);
    // No travel means no position to read, and the division below would be by zero.
    if (p.travelMax <= p.travelMin) return 0;
    const float t = std::clamp((x - p.travelMin) / (p.travelMax - p.travelMin), 0.f, 1.f);
    return s.IsRightToLeft() ? 1.f - t : t;
}

Rect DropdownListRect(const Dropdown& d, Vec2 canvas) {
    const float rowH = std::max(1.f, d.rect.h);
    const float h = rowH * static_cast<float>(d.options.size());
    const float gap = 8;
    float y = d.rect.y + d.rect.h + gap;
    // On a canvas 1920 high, a box at 1700 of height 100 with 5 options would end at 2308, so its
    // list opens at 1192 instead.
    if (y + h > canvas.y) y = d.rect.y - gap - h;
    // A list taller than the canvas starts at 0 and runs off the bottom.
    y = std::clamp(y, 0.f, std::max(0.f, canvas.y - h));
    return {d.rect.x, y, d.rect.w, h};
}

Rect DropdownOptionRect(const Dropdown& d, int index, Vec2 canvas) {
    const Rect list = DropdownListRect(d, canvas);
    const float rowH = std::max(1.f, d.rect.h);
    return {list.x, list.y + rowH * static_cast<float>(index), list.w, rowH};
}

int DropdownOptionAt(const Dropdown& d, Vec2 p, Vec2 canvas) {
    const Rect list = DropdownListRect(d, canvas);
    if (!list.Contains(p.x, p.y)) return -1;
    const int i = static_cast<int>((p.y - list.y) / std::max(1.f, d.rect.h));
    // The list's bottom edge can yield an index one past the last option, which counts as outside.
    return i >= 0 && i < static_cast<int>(d.options.size()) ? i : -1;
}

Vec2 PageDotCentre(const PageScrollList& pages, int page) {
    const float step = kPageDotRadius * 3.6f;
    const float width = step * static_cast<float>(pages.LaidOutPages() - 1);
    const Rect& r = pages.rect;
    // The first page's dot leads in reading order, like the first page. The pages as laid out:
    // counting them again walks every item, for every dot.
    const int place = pages.IsRightToLeft() ? pages.LaidOutPages() - 1 - page : page;
    // Three pages have steps of 36 and a width of 72, so the first dot sits 36 left of the middle.
    return {r.x + r.w / 2 - width / 2 + step * static_cast<float>(place), r.y + r.h + 32};
}

}  // namespace platform
