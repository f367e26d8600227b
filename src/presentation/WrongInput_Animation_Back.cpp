/*
 * Moves the element part of the way to a swung pose per call, measured from the rest pose of the
 * first frame, and restores that pose on cancel.
 */
#include "presentation/WrongInput_Animation_Back.h"

#include <algorithm>

#include "platform/ui/Element.h"

namespace game {

void WrongInput_Animation_Back::onFirstFrame() {
    if (!element()) return;
    m_StartEulerAngles = element()->localEulerAngles;
    m_StartScale = element()->localScale;
}

void WrongInput_Animation_Back::StepTowards(float z) {
    if (!element()) return;
    // The share of the way covered by this step: a 0.02 second frame gives 0.2, so 0 moves to -5
    // on the way to -25. Capped at 1 so a slow frame cannot overshoot.
    const float t = std::min(1.f, 10.f * clock_.DeltaTime());
    const platform::Vec3 target{m_StartEulerAngles.x, m_StartEulerAngles.y, z};
    element()->localEulerAngles = platform::Vec3::Lerp(element()->localEulerAngles, target, t);
}

void WrongInput_Animation_Back::Animate_X_minus() {
    StepTowards(m_StartEulerAngles.z - SWING_DEGREES);
    scheduler_.Delay(this, BACK_DELAY_SECONDS, [this] { Animate_X_plus(); });
}

void WrongInput_Animation_Back::Animate_X_plus() {
    StepTowards(m_StartEulerAngles.z + SWING_DEGREES);
}

void WrongInput_Animation_Back::CancleInvoke1() {
    scheduler_.CancelOwner(this);
    if (!element()) return;
    element()->localEulerAngles = m_StartEulerAngles;
    element()->localScale = m_StartScale;
}

}  // namespace game
