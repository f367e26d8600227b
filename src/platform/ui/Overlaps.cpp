/*
 * Walks the tree depth first and compares the rectangles of shown siblings pairwise, so it depends
 * on a layout having filled them in beforehand. Shown and Draws call each other: a holder with
 * nothing of its own counts once something below it shows. The results point into the tree and are
 * valid only while its elements live.
 */
#include "platform/ui/Overlaps.h"

#include <algorithm>

#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/PageScrollList.h"
#include "platform/ui/Slider.h"

namespace platform {

namespace {

bool Draws(const Element& e);

bool Shown(const Element& e) {
    // An element without area is not shown even if its children have some, and the walk then skips
    // its whole subtree.
    return e.IsActiveSelf() && e.rect.w > 0 && e.rect.h > 0 && Draws(e);
}

// Whether anything of the element shows: its own fill, edge, text or picture, or a shown child.
// A bare holder or an invisible tap area covers nothing.
bool Draws(const Element& e) {
    if (e.color.a > 0 || (e.outlineWidth > 0 && e.outlineColor.a > 0)) return true;
    if (const auto* label = dynamic_cast<const Label*>(&e)) return !label->text.empty();
    if (const auto* image = dynamic_cast<const Image*>(&e)) return !image->picture.empty();
    if (dynamic_cast<const Slider*>(&e) || dynamic_cast<const Dropdown*>(&e) ||
        dynamic_cast<const InputField*>(&e))
        return true;
    const auto [first, end] = ChildrenInView(e);
    for (size_t i = first; i < end; ++i)
        if (Shown(*e.Child(i))) return true;
    return false;
}

bool Cross(const Rect& a, const Rect& b, float tolerance) {
    const float w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
    const float h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
    // Rectangles that are apart give a negative w or h. With a tolerance of 1, edges at 100 and
    // 99.5 share 0.5 and do not count.
    return w > tolerance && h > tolerance;
}

void Walk(const Element& e, float tolerance, std::vector<Overlap>& found) {
    const auto [first, end] = ChildrenInView(e);
    for (size_t i = first; i < end; ++i) {
        const Element& a = *e.Child(i);
        if (!Shown(a)) continue;
        Walk(a, tolerance, found);
        // Tested after the descent, so an element laid over its siblings still has its own
        // children checked.
        if (a.overlapsSiblings) continue;
        // Starting after i reports a pair once, with the earlier sibling first.
        for (size_t j = i + 1; j < end; ++j) {
            const Element& b = *e.Child(j);
            if (Shown(b) && !b.overlapsSiblings && Cross(a.rect, b.rect, tolerance))
                found.push_back({&a, &b});
        }
    }
}

}  // namespace

std::vector<Overlap> OverlappingSiblings(const Element& root, float tolerance) {
    std::vector<Overlap> found;
    if (root.IsActiveSelf()) Walk(root, tolerance, found);
    return found;
}

std::string PathOf(const Element& e) {
    std::string path = e.name;
    for (const Element* p = e.Parent(); p; p = p->Parent()) path = p->name + "/" + path;
    return path;
}

}  // namespace platform
