/*
 * Eases an element's scale towards one target after another for as long as the animation is on.
 * The exact value is kept in easing_, while the element gets a rounded copy; stopping, showing or
 * hiding puts both back to 1.
 */
#include "presentation/ButtonSizeHandler.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Element.h"

namespace game {

namespace {

float Stepped(float value, float end) {
    // A target need not be a multiple of the step: 1.15 would round to 74/64 = 1.15625.
    if (value == end) return end;
    return std::round(value / ButtonSizeHandler::SCALE_STEP) * ButtonSizeHandler::SCALE_STEP;
}

}  // namespace

void ButtonSizeHandler::onCreate() {
    counter = 0;
    if (!m_ScaleValues_VectorArray.empty()) m_EndScale_Vector = m_ScaleValues_VectorArray[0];
    m_ShouldAnimate = false;
}

void ButtonSizeHandler::onShow() { SetAnimationState(false); }

void ButtonSizeHandler::onHide() { SetAnimationState(false); }

void ButtonSizeHandler::SetAnimationState(bool shouldAnimate) {
    if (shouldAnimate && !m_ScaleValues_VectorArray.empty()) {
        counter = 0;
        m_EndScale_Vector = m_ScaleValues_VectorArray[0];
        m_ShouldAnimate = true;
        // Starts from the scale now shown, so switching on causes no jump.
        if (element()) easing_ = element()->localScale;
        return;
    }
    m_ShouldAnimate = false;
    easing_ = {1, 1, 1};
    if (element()) element()->localScale = {1, 1, 1};
}

void ButtonSizeHandler::onFrame() {
    if (!m_ShouldAnimate || !element() || m_ScaleValues_VectorArray.empty()) return;
    if (platform::Vec3::Distance(easing_, m_EndScale_Vector) > 0.05f) {
        // Capped at 1 so a long frame cannot overshoot: 0.02 s moves a fifth of the way, 0.1 s or
        // more all of it.
        const float t = std::min(1.f, 10.f * clock_.DeltaTime());
        easing_ = platform::Vec3::Lerp(easing_, m_EndScale_Vector, t);
        const platform::Vec3& end = m_EndScale_Vector;
        element()->localScale = {Stepped(easing_.x, end.x), Stepped(easing_.y, end.y),
                                 Stepped(easing_.z, end.z)};
        return;
    }
    counter = (counter + 1) % static_cast<int>(m_ScaleValues_VectorArray.size());
    m_EndScale_Vector = m_ScaleValues_VectorArray[counter];
}

}  // namespace game
