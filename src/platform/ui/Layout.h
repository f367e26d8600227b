#pragma once
#include <cstdint>

#include "platform/ui/Element.h"

namespace platform {

// Computes Element::rect for the whole subtree from anchors, offsets, layout groups and scroll
// positions. Cheap; the backend runs it before drawing and hit testing.
void LayoutTree(Element& root, Rect rootRect);
// Whether the last LayoutTree call of the process laid out this root in this rect, and how many
// calls there have been: a drawer that runs after the host's frame need not lay the tree out
// again.
bool LastLaidOut(const Element& root, Rect rootRect);
uint64_t LayoutCalls();

class PageScrollList;
// Lays out only the items of `page` (one of the pages in view), as they rest in view, with the
// list's top left corner at `origin`: a page drawn apart from the screen. LayoutPages puts the
// items in view back where the list's scroll has them, the list not scrolled since its layout.
void LayoutPageAt(PageScrollList& pages, int page, Vec2 origin);
void LayoutPages(PageScrollList& pages);

}  // namespace platform
