#pragma once
#include "platform/host/FrameClock.h"

namespace game {

// One tap is one action. A control that has just come into view (or whose content has just
// changed) lets a moment pass before it takes a tap, so the second tap of a double tap meant for
// what was there before is dropped.
class TapHold {
  public:
    static constexpr double SECONDS = 0.35;

    explicit TapHold(const platform::FrameClock& clock) : clock_(clock) {}

    void Start() { since_ = clock_.Time(); }
    bool IsOver() const { return clock_.Time() - since_ >= SECONDS; }

  private:
    const platform::FrameClock& clock_;
    double since_ = -SECONDS;
};

}  // namespace game
