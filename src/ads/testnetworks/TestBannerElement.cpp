#include "ads/testnetworks/TestBannerElement.h"

#include "platform/ui/Label.h"

namespace game {

platform::Element* MakeTestBanner(platform::Element& container, const std::string& name,
                                  const std::string& caption, platform::Vec2 anchor,
                                  platform::Vec2 size) {
    auto* bar = container.Add<platform::Element>(name);
    // The bar lies inside the container at the anchor: (0.5, 0) hangs it from the top edge,
    // (0.5, 1) stands it on the bottom edge.
    const float w = size.x, h = size.y;
    if (w <= 0)
        bar->SetAnchors({0, anchor.y}, {1, anchor.y}, {0, -anchor.y * h}, {0, (1 - anchor.y) * h});
    else
        bar->SetAnchors(anchor, anchor, {-anchor.x * w, -anchor.y * h},
                        {(1 - anchor.x) * w, (1 - anchor.y) * h});
    bar->color = {255, 214, 0, 255};
    bar->outlineColor = {0, 0, 0, 255};
    bar->outlineWidth = 4;
    // A development stand-in must never swallow taps meant for the game.
    bar->raycastTarget = false;
    auto* label = bar->Add<platform::Label>("Caption");
    label->text = caption;
    label->fontSize = 56;
    label->bold = true;
    label->textColor = {0, 0, 0, 255};
    label->wrap = false;
    return bar;
}

}  // namespace game
