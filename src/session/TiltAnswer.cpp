/*
 * Turns tilt readings into single answers: after each answer the device must be held nearly
 * upright for a while, and the lock must run out, before the next one counts.
 */
#include "session/TiltAnswer.h"

#include <cmath>

namespace game {

void TiltAnswer::Reset() {
    armed_ = false;
    lockLeft_ = 0;
    uprightFor_ = 0;
}

TiltAnswer::Result TiltAnswer::Update(const std::optional<platform::MotionReading>& reading,
                                      float seconds) {
    // The lock runs down even when there is no reading.
    if (lockLeft_ > 0) lockLeft_ -= seconds;
    if (!reading) return Result::NONE;
    const float tilt = reading->tiltDegrees;
    if (!armed_) {
        // One reading outside the upright range starts the count again from 0.
        uprightFor_ = std::fabs(tilt) <= UPRIGHT_DEGREES ? uprightFor_ + seconds : 0;
        if (lockLeft_ <= 0 && uprightFor_ >= SETTLE_SECONDS) armed_ = true;
        return Result::NONE;
    }
    if (tilt >= TRIGGER_DEGREES || tilt <= -TRIGGER_DEGREES) {
        armed_ = false;
        lockLeft_ = LOCK_SECONDS;
        uprightFor_ = 0;
        return tilt > 0 ? Result::CORRECT : Result::WRONG;
    }
    return Result::NONE;
}

}  // namespace game
