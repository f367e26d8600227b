/*
 * Lists the captions that stand too close to the edge of their button or toggle. CrampedCaptions
 * walks the active part of the tree from the root, measures each caption's shown text against its
 * control's rectangle, and returns one line per cramped caption with its path and side gaps.
 */
#include "platform/sdl/CaptionRoom.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"

namespace platform::sdl {

namespace {

std::string PathOf(const Element& e) {
    std::string path = e.name;
    // Stops before the topmost element, so the paths of its descendants leave its name out.
    for (const Element* p = e.Parent(); p && p->Parent(); p = p->Parent())
        path = p->name + "/" + path;
    return path;
}

void Walk(SdlRenderer& renderer, const Element& e, float room, std::vector<std::string>& out) {
    // An inactive element hides its whole subtree, so nothing below it is measured.
    if (!e.IsActiveSelf()) return;
    const bool control = dynamic_cast<const Button*>(&e) || dynamic_cast<const Toggle*>(&e);
    if (control && e.rect.w > 0 && e.rect.h > 0) {
        // Only labels directly under the control count as its captions; deeper ones are walked but
        // not measured against it.
        for (const auto& child : e.Children()) {
            const auto* caption = dynamic_cast<const Label*>(child.get());
            if (!caption || !caption->IsActiveSelf() || caption->text.empty() ||
                caption->textColor.a == 0)
                continue;
            const Rect text = renderer.ShownTextRect(*caption);
            if (text.w <= 0) continue;
            const float left = text.x - e.rect.x;
            const float right = e.rect.x + e.rect.w - (text.x + text.w);
            const float top = text.y - e.rect.y;
            const float bottom = e.rect.y + e.rect.h - (text.y + text.h);
            // A rounded end curves in where the text stands: half its radius counts as edge.
            const float radius = std::min(e.cornerRadius, std::min(e.rect.w, e.rect.h) / 2);
            // The nearer side decides. With room 8, a 200 by 80 control and cornerRadius 60,
            // radius is capped at 40, so the text needs 20 on each side. Above and below it must
            // only stay inside.
            if (std::min(left, right) < std::max(room, radius / 2) || std::min(top, bottom) < 0)
                out.push_back(PathOf(*caption) + ": left " + std::to_string(std::lround(left)) +
                              ", right " + std::to_string(std::lround(right)));
        }
    }
    for (const auto& child : e.Children()) Walk(renderer, *child, room, out);
}

}  // namespace

std::vector<std::string> CrampedCaptions(SdlRenderer& renderer, const Element& root, float room) {
    std::vector<std::string> out;
    Walk(renderer, root, room, out);
    return out;
}

}  // namespace platform::sdl
