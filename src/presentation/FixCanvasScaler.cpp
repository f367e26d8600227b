/*
 * Compares width to height at each show: 2400 by 1080 gives 2.22, over 2, so a canvas matches 1
 * and a panel shrinks to 0.85. A zero height counts as not wide.
 */
#include "presentation/FixCanvasScaler.h"

#include "platform/ui/Element.h"

namespace game {

void FixCanvasScaler::onShow() {
    const platform::Vec2 size = device_.ScreenSize();
    Fit(size.x, size.y);
}

void FixCanvasScaler::Fit(float width, float height) {
    const float ratio = height > 0 ? width / height : 0.f;
    const bool wide = ratio > WIDE_RATIO;
    if (isForCanvas) {
        matchWidthOrHeight = wide ? 1.f : canvasScaleValue;
        if (setMatchWidthOrHeight) setMatchWidthOrHeight(matchWidthOrHeight);
        return;
    }
    if (!element()) return;
    const float s = wide ? WIDE_PANEL_SCALE : 1.f;
    element()->localScale = {s, s, s};
}

}  // namespace game
