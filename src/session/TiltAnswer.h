#pragma once
#include <optional>

#include "platform/device/Device.h"

namespace game {

// Turns motion readings into answers for a phone held to the forehead: tilted down past the
// trigger angle is correct, up past it is wrong. After an answer it locks: the next one counts
// only once the phone has come back near upright and a short time has passed, so one nod is one
// answer however long it is held, and the swing back through upright is none either.
class TiltAnswer {
  public:
    enum class Result { NONE, CORRECT, WRONG };

    static constexpr float TRIGGER_DEGREES = 45.f;
    static constexpr float UPRIGHT_DEGREES = 20.f;
    static constexpr float LOCK_SECONDS = 0.8f;
    // How long the phone must stay near upright before the next tilt counts.
    static constexpr float SETTLE_SECONDS = 0.25f;

    // A fresh turn: nothing counts until the phone has been held upright.
    void Reset();
    // One frame: the latest reading (none when the sensor has not reported) and the frame's
    // length in seconds.
    Result Update(const std::optional<platform::MotionReading>& reading, float seconds);

  private:
    bool armed_ = false;
    float lockLeft_ = 0;
    float uprightFor_ = 0;
};

}  // namespace game
