#pragma once
#include "platform/ui/Element.h"

namespace platform {

// Computes Element::rect for the whole subtree from anchors, offsets, layout groups and scroll
// positions. Cheap; the backend runs it before drawing and hit testing.
void LayoutTree(Element& root, Rect rootRect);

}  // namespace platform
