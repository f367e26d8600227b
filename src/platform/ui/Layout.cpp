#include "platform/ui/Layout.h"

#include <algorithm>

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
            content.rect = {r.x - pages->scrollX, r.y, r.w * pages->PageCount(), r.h};
            const int cols = pages->Columns(), rows = pages->Rows(), per = cols * rows;
            const float sp = pages->itemSpacing;
            const float gridW = cols * pages->itemSize.x + (cols - 1) * sp;
            const float gridH = rows * pages->itemSize.y + (rows - 1) * sp;
            int n = 0;
            for (const auto& item : content.Children()) {
                if (!item->IsActiveSelf()) continue;
                const int page = n / per, k = n % per;
                const float x = content.rect.x + page * r.w + (r.w - gridW) / 2 +
                                (k % cols) * (pages->itemSize.x + sp);
                const float y = r.y + (r.h - gridH) / 2 + (k / cols) * (pages->itemSize.y + sp);
                Place(*item, {x, y, pages->itemSize.x, pages->itemSize.y});
                ++n;
            }
        }
        return;
    }
    if (e.layout == LayoutKind::NONE) {
        for (const auto& c : e.Children()) Place(*c, Anchored(*c, r));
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
