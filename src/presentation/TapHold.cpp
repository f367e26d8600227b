/*
 * Stamps the shared clock in Start and measures from it in IsOver; without a clock the hold is
 * over.
 */
#include "presentation/TapHold.h"

#include "platform/Services.h"

namespace game {

void TapHold::Start() {
    const platform::FrameClock* clock = platform::Services::Get().clock;
    since_ = clock ? clock->Time() : 0;
}

bool TapHold::IsOver() const {
    const platform::FrameClock* clock = platform::Services::Get().clock;
    return !clock || clock->Time() - since_ >= SECONDS;
}

}  // namespace game
