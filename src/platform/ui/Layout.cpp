#include "platform/ui/Layout.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/PageScrollList.h"
#include "platform/ui/ScrollList.h"

namespace platform {

namespace {

// Anchors are fractions of the parent and offsets are added to them, so an inset at the far edge
// is negative. In a parent 1000 wide, anchors 0 and 1 with offsets 20 and -20 give x 20 and width
// 960.
Rect Anchored(const Element& e, const Rect& parent) {
    const float x0 = parent.x + e.anchorMin.x * parent.w + e.offsetMin.x;
    const float y0 = parent.y + e.anchorMin.y * parent.h + e.offsetMin.y;
    const float x1 = parent.x + e.anchorMax.x * parent.w + e.offsetMax.x;
    const float y1 = parent.y + e.anchorMax.y * parent.h + e.offsetMax.y;
    return {x0, y0, x1 - x0, y1 - y0};
}

// A child's place under a right-to-left parent: the left-to-right place reflected about the
// parent's vertical centre line.
Rect Mirrored(Rect r, const Rect& within) {
    // Within 0 to 1000, a child at 100 that is 200 wide moves to 700: its gap of 100 is now on the
    // right.
    r.x = 2 * within.x + within.w - r.x - r.w;
    return r;
}

// An explicit direction wins over the inherited one, and so also stops it for the elements below.
bool ReadsRightToLeft(const Element& e, bool inherited) {
    if (e.direction == LayoutDirection::RIGHT_TO_LEFT) return true;
    if (e.direction == LayoutDirection::LEFT_TO_RIGHT) return false;
    return inherited;
}

void LayoutChildren(Element& e, bool rtl);

// `rtl`: whether the element's parent reads right to left.
void Place(Element& e, Rect r, bool rtl) {
    // Set first, because LayoutChildren reads e.rect as the space for the children.
    e.rect = r;
    LayoutChildren(e, ReadsRightToLeft(e, rtl));
}

// Start of a run of `used` units along `room` units.
float Packed(BoxAlign align, float room, float used) {
    // With 1000 units of room and 400 used, CENTER starts at 300 and END at 600. A run longer than
    // the room gets a negative start from both.
    if (align == BoxAlign::CENTER) return (room - used) / 2;
    if (align == BoxAlign::END) return room - used;
    return 0;
}

// A child's margins before and after it along its row or column, and either side across it.
struct Room {
    float before, after, near, far;
};
Room RoomOf(const Element& c, bool column) {
    const Margins& m = c.margin;
    return column ? Room{m.top, m.bottom, m.start, m.end} : Room{m.start, m.end, m.top, m.bottom};
}

void LayoutBox(Element& e, bool rtl) {
    const Rect& r = e.rect;
    const bool column = e.layout == LayoutKind::VERTICAL;
    const float length = (column ? r.h : r.w) - 2 * e.padding;
    const float breadth = (column ? r.w : r.h) - 2 * e.padding;
    int shown = 0;
    float used = 0, stretches = 0;
    for (const auto& c : e.Children()) {
        if (!c->IsActiveSelf() || c->ignoreLayout) continue;
        const Room room = RoomOf(*c, column);
        used += room.before + c->preferredSize + room.after + (shown > 0 ? e.spacing : 0);
        stretches += std::max(0.f, c->stretch);
        ++shown;
    }
    const float spare = std::max(0.f, length - used);
    // Children that stretch take the spare length between them; without any, a FILL packing
    // shares it out evenly.
    const float even =
        stretches <= 0 && e.mainAlign == BoxAlign::FILL && shown > 0 ? spare / shown : 0;
    float cursor = e.padding + (stretches > 0 ? 0 : Packed(e.mainAlign, length, used));
    for (const auto& c : e.Children()) {
        if (!c->IsActiveSelf()) {
            c->rect = {};
            continue;
        }
        if (c->ignoreLayout) {
            const Rect place = Anchored(*c, r);
            Place(*c, rtl ? Mirrored(place, r) : place, rtl);
            continue;
        }
        const Room room = RoomOf(*c, column);
        const float grown = stretches > 0 ? spare * std::max(0.f, c->stretch) / stretches : even;
        const float size = c->preferredSize + grown;
        const float within = breadth - room.near - room.far;
        const bool stretch = e.crossAlign == BoxAlign::FILL || c->preferredCross <= 0;
        const float across = stretch ? within : c->preferredCross;
        const float side =
            e.padding + room.near + (stretch ? 0 : Packed(e.crossAlign, within, across));
        cursor += room.before;
        const Rect place = column ? Rect{r.x + side, r.y + cursor, across, size}
                                  : Rect{r.x + cursor, r.y + side, size, across};
        Place(*c, rtl ? Mirrored(place, r) : place, rtl);
        cursor += size + room.after + e.spacing;
    }
}

// The k-th item of a page in the grid of a page resting at `view`, moved by `shift` along the
// pages. `rtl`: whether the list reads right to left.
void PlacePageItem(const PageScrollList& pages, Element& item, int k, const Rect& view, float shift,
                   bool rtl) {
    const int cols = pages.Columns(), rows = pages.Rows();
    const float sp = pages.itemSpacing;
    const float gridW = cols * pages.itemSize.x + (cols - 1) * sp;
    const float gridH = rows * pages.itemSize.y + (rows - 1) * sp;
    const float x =
        (view.x + shift) + ((view.w - gridW) / 2 + (k % cols) * (pages.itemSize.x + sp));
    const float y = view.y + (view.h - gridH) / 2 + (k / cols) * (pages.itemSize.y + sp);
    const Rect place{x, y, pages.itemSize.x, pages.itemSize.y};
    const bool itemsRtl = ReadsRightToLeft(*pages.content, rtl);
    Place(item, itemsRtl ? Mirrored(place, view) : place, itemsRtl);
}

void LayoutChildren(Element& e, bool rtl) {
    const Rect& r = e.rect;
    auto put = [&](Element& c, const Rect& place) {
        Place(c, rtl ? Mirrored(place, r) : place, rtl);
    };
    if (auto* list = dynamic_cast<ScrollList*>(&e)) {
        list->ApplyPendingPosition();
        list->ClampOffset();
        for (const auto& c : e.Children()) {
            if (c.get() == list->content)
                put(*c, {r.x, r.y - list->scrollOffset, r.w, list->ContentHeight()});
            else
                put(*c, Anchored(*c, r));
        }
        return;
    }
    if (auto* pages = dynamic_cast<PageScrollList*>(&e)) {
        for (const auto& c : e.Children()) {
            if (c.get() != pages->content) {
                put(*c, Anchored(*c, r));
                continue;
            }
            // Pages follow one another in reading order: to the left under right-to-left.
            Element& content = *c;
            const auto& items = content.Children();
            const int per = pages->ItemsPerPage();
            int shown = 0;
            for (const auto& item : items)
                if (item->IsActiveSelf()) ++shown;
            const int pageCount = std::max(1, (shown + per - 1) / per);
            const Rect contentPlace{r.x - pages->scrollX, r.y, r.w * pageCount, r.h};
            content.rect = rtl ? Mirrored(contentPlace, r) : contentPlace;
            // Only the pages the view overlaps are laid out: a list of thousands costs what a
            // page costs.
            const float at = r.w > 0 ? pages->scrollX / r.w : 0;
            const int firstPage = std::clamp(static_cast<int>(std::floor(at)), 0, pageCount - 1);
            const int lastPage = std::clamp(static_cast<int>(std::ceil(at)), 0, pageCount - 1);
            size_t first = items.size(), end = items.size();
            int n = 0;
            for (size_t i = 0; i < items.size(); ++i) {
                Element& item = *items[i];
                if (!item.IsActiveSelf()) continue;
                const int page = n / per, k = n % per;
                ++n;
                if (page < firstPage) continue;
                if (page > lastPage) {
                    end = i;
                    break;
                }
                if (first == items.size()) first = i;
                PlacePageItem(*pages, item, k, r, pages->PageShift(page), rtl);
            }
            if (first == items.size()) end = first;
            pages->SetItemsInView(pageCount, first, end, firstPage);
        }
        return;
    }
    if (e.layout == LayoutKind::NONE) {
        // Hidden screens are not laid out; they are again when shown.
        for (const auto& c : e.Children())
            if (c->IsActiveSelf()) put(*c, Anchored(*c, r));
        return;
    }
    LayoutBox(e, rtl);
}

}  // namespace

namespace {
const Element* lastRoot = nullptr;
Rect lastRect{};
uint64_t layoutCalls = 0;
}  // namespace

void LayoutTree(Element& root, Rect rootRect) {
    Place(root, rootRect, root.Parent() && root.Parent()->IsRightToLeft());
    lastRoot = &root;
    lastRect = rootRect;
    ++layoutCalls;
}

bool LastLaidOut(const Element& root, Rect rootRect) {
    return lastRoot == &root && lastRect == rootRect;
}

uint64_t LayoutCalls() { return layoutCalls; }

namespace {

// Places the items in view (of `page` only, unless it is negative) in the grid of a list resting
// at `view`, each page moved by its shift when `shifted`. From the items in view, so a long list
// costs what a page costs; the range is the one of the list's last layout.
void PlaceItemsInView(PageScrollList& pages, const Rect& view, int page, bool shifted) {
    const int per = pages.ItemsPerPage();
    const bool rtl = pages.IsRightToLeft();
    const auto& items = pages.content->Children();
    int n = pages.FirstPageInView() * per;
    for (size_t i = pages.FirstItemInView(); i < pages.EndOfItemsInView() && i < items.size();
         ++i) {
        Element& item = *items[i];
        if (!item.IsActiveSelf()) continue;
        const int at = n++;
        if (page >= 0 && at / per < page) continue;
        if (page >= 0 && at / per > page) break;
        PlacePageItem(pages, item, at % per, view, shifted ? pages.PageShift(at / per) : 0, rtl);
    }
}

}  // namespace

void LayoutPageAt(PageScrollList& pages, int page, Vec2 origin) {
    PlaceItemsInView(pages, {origin.x, origin.y, pages.rect.w, pages.rect.h}, page, false);
}

void LayoutPages(PageScrollList& pages) { PlaceItemsInView(pages, pages.rect, -1, true); }

}  // namespace platform
