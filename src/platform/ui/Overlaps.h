#pragma once
#include <string>
#include <vector>

#include "platform/ui/Element.h"

namespace platform {

// Two shown siblings whose rectangles cover some of the same ground.
struct Overlap {
    const Element* first;
    const Element* second;
};

// Every pair of shown siblings below `root` (itself included) whose last laid-out rectangles
// share more than `tolerance` canvas units each way, except where either is marked as laid over
// its siblings. Shown means active, below shown parents, with some area and something drawn; of
// a page list's items only those in view count, since the others keep old places. Less than a
// unit of common ground is a rounding of edges that meet, not an overlap.
std::vector<Overlap> OverlappingSiblings(const Element& root, float tolerance = 1);

// The element's names from the root down, slash-separated, to name it in a message.
std::string PathOf(const Element& e);

}  // namespace platform
