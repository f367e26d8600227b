#include "platform/ui/Layout.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/PageScrollList.h"
#include "platform/ui/ScrollList.h"

namespace platform {

namespace {

Rect Anchored(const Element& e, const Rect& parent) {
    const float x0 = parent.x + e.anchorMin.x * parent.w + e.offsetMin.x;
    const float y0 = parent.y + e.anchorMin.y * parent.h + e.offsetMin.y;
    const float x1 = parent.x + e.anchorMax.x * parent.w + e.offsetMax.x;
    const float y1 = parent.y + e.anchorMax.y * parent.h + e.offsetMax.y;
    return {x0, y0, x1 - x0, y1 - y0};
}

void LayoutChildren(Element& e);

void Place(Element& e, Rect r) {
    e.rect = r;
    LayoutChildren(e);
}

void LayoutChildren(Element& e) {
    const Rect& r = e.rect;
    if (auto* list = dynamic_cast<ScrollList*>(&e)) {
        list->ApplyPendingPosition();
        list->ClampOffset();
        for (const auto& c : e.Children()) {
            if (c.get() == list->content)
                Place(*c, {r.x, r.y - list->scrollOffset, r.w, list->ContentHeight()});
            else
                Place(*c, Anchored(*c, r));
        }
        return;
    }
    if (auto* pages = dynamic_cast<PageScrollList*>(&e)) {
        for (const auto& c : e.Children()) {
            if (c.get() != pages->content) {
                Place(*c, Anchored(*c, r));
                continue;
            }
            Element& content = *c;
            const auto& items = content.Children();
            const int per = pages->ItemsPerPage();
            int shown = 0;
            for (const auto& item : items)
                if (item->IsActiveSelf()) ++shown;
            const int pageCount = std::max(1, (shown + per - 1) / per);
            content.rect = {r.x - pages->scrollX, r.y, r.w * pageCount, r.h};
            // Only the pages the view overlaps are laid out: a list of thousands costs what a
            // page costs.
            const float at = r.w > 0 ? pages->scrollX / r.w : 0;
            const int firstPage = std::clamp(static_cast<int>(std::floor(at)), 0, pageCount - 1);
            const int lastPage = std::clamp(static_cast<int>(std::ceil(at)), 0, pageCount - 1);
            const int cols = pages->Columns(), rows = pages->Rows();
            const float sp = pages->itemSpacing;
            const float gridW = cols * pages->itemSize.x + (cols - 1) * sp;
            const float gridH = rows * pages->itemSize.y + (rows - 1) * sp;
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
                const float x = content.rect.x + page * r.w + (r.w - gridW) / 2 +
                                (k % cols) * (pages->itemSize.x + sp);
                const float y = r.y + (r.h - gridH) / 2 + (k / cols) * (pages->itemSize.y + sp);
                Place(item, {x, y, pages->itemSize.x, pages->itemSize.y});
            }
            if (first == items.size()) end = first;
            pages->SetItemsInView(pageCount, first, end);
        }
        return;
    }
    if (e.layout == LayoutKind::NONE) {
        // Hidden screens are not laid out; they are again when shown.
        for (const auto& c : e.Children())
            if (c->IsActiveSelf()) Place(*c, Anchored(*c, r));
        return;
    }
    float cursor = e.padding;
    for (const auto& c : e.Children()) {
        if (!c->IsActiveSelf()) {
            c->rect = {};
            continue;
        }
        if (e.layout == LayoutKind::VERTICAL) {
            Place(*c, {r.x + e.padding, r.y + cursor, r.w - 2 * e.padding, c->preferredSize});
        } else {
            Place(*c, {r.x + cursor, r.y + e.padding, c->preferredSize, r.h - 2 * e.padding});
        }
        cursor += c->preferredSize + e.spacing;
    }
}

}  // namespace

void LayoutTree(Element& root, Rect rootRect) { Place(root, rootRect); }

}  // namespace platform
