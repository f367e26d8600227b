/*
 * Swings the element by setting z to m_Degrees and flipping its sign on each beat, so +5 is
 * followed by -5. Hiding stops the beat and levels the element.
 */
#include "presentation/ObjectTilter.h"

#include "platform/ui/Element.h"

namespace game {

void ObjectTilter::onFirstFrame() {
    if (element()) m_LocalEulerAngles = element()->localEulerAngles;
    m_Degrees = 5;
}

void ObjectTilter::onHide() { PerformAnimation(false); }

void ObjectTilter::PerformAnimation(bool shouldAnimate) {
    auto& scheduler = scheduler_;
    if (shouldAnimate) {
        // A second start must not double the beat.
        scheduler.CancelOwner(this);
        scheduler.Repeat(this, 0, BEAT_SECONDS, [this] { Animate(); });
        return;
    }
    ResetOrientation();
    scheduler.CancelOwner(this);
}

void ObjectTilter::Animate() {
    if (element())
        element()->localEulerAngles = {m_LocalEulerAngles.x, m_LocalEulerAngles.y, m_Degrees};
    // Keeps the stored pose in step with the element; x and y stay as the first frame found them.
    m_LocalEulerAngles.z = m_Degrees;
    m_Degrees = -m_Degrees;
}

void ObjectTilter::ResetOrientation() {
    m_LocalEulerAngles.z = 0;
    if (element()) element()->localEulerAngles = {m_LocalEulerAngles.x, m_LocalEulerAngles.y, 0};
}

}  // namespace game
