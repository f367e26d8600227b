#pragma once
#include "platform/Services.h"

namespace game {

// One tap is one action. A control that has just come into view (or whose content has just
// changed) lets a moment pass before it takes a tap, so the second tap of a double tap meant for
// what was there before is dropped.
class TapHold {
  public:
    static constexpr double SECONDS = 0.35;

    void Start() { since_ = Now(); }
    bool IsOver() const {
        const platform::FrameClock* clock = platform::Services::Get().clock;
        return !clock || clock->Time() - since_ >= SECONDS;
    }

  private:
    static double Now() {
        const platform::FrameClock* clock = platform::Services::Get().clock;
        return clock ? clock->Time() : 0;
    }
    double since_ = -SECONDS;
};

}  // namespace game
