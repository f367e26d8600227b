#pragma once
#include "platform/host/FrameClock.h"
#include "platform/host/Scheduler.h"
#include "platform/host/Screen.h"
#include "platform/ui/Geometry.h"

namespace game {

// A head-shake for a refused input: one step towards 25 degrees below the rest pose, then, 0.2
// seconds later, one step towards 25 degrees above it. Nothing in the game calls it yet.
class WrongInput_Animation_Back : public platform::Screen {
  public:
    static constexpr float SWING_DEGREES = 25.f;
    static constexpr float BACK_DELAY_SECONDS = 0.2f;

    WrongInput_Animation_Back(const platform::FrameClock& clock, platform::Scheduler& scheduler)
        : clock_(clock), scheduler_(scheduler) {}

    // The rest pose, taken on the first frame.
    platform::Vec3 m_StartEulerAngles{0, 0, 0};
    platform::Vec3 m_StartScale{1, 1, 1};

    void onFirstFrame() override;

    void Animate_X_minus();
    void Animate_X_plus();
    // Cancels the pending swing and puts the element back in its rest pose.
    void CancleInvoke1();

  private:
    void StepTowards(float z);
    const platform::FrameClock& clock_;
    platform::Scheduler& scheduler_;
};

}  // namespace game
