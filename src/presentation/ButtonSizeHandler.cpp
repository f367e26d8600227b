#include "presentation/ButtonSizeHandler.h"

#include <algorithm>

#include "platform/ui/Element.h"

namespace game {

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
        return;
    }
    m_ShouldAnimate = false;
    if (element()) element()->localScale = {1, 1, 1};
}

void ButtonSizeHandler::onFrame() {
    if (!m_ShouldAnimate || !element() || m_ScaleValues_VectorArray.empty()) return;
    platform::Vec3& scale = element()->localScale;
    if (platform::Vec3::Distance(scale, m_EndScale_Vector) > 0.05f) {
        const float t = std::min(1.f, 10.f * clock_.DeltaTime());
        scale = platform::Vec3::Lerp(scale, m_EndScale_Vector, t);
        return;
    }
    counter = (counter + 1) % static_cast<int>(m_ScaleValues_VectorArray.size());
    m_EndScale_Vector = m_ScaleValues_VectorArray[counter];
}

}  // namespace game
