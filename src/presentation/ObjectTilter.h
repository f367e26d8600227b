#pragma once
#include "platform/host/Scheduler.h"
#include "platform/host/Screen.h"
#include "platform/ui/Geometry.h"

namespace game {

// Wobbles the element it sits on between +5 and -5 degrees about z on a 0.2 second beat (the
// clock of the play screen in the last seconds of a turn).
class ObjectTilter : public platform::Screen {
  public:
    explicit ObjectTilter(platform::Scheduler& scheduler) : scheduler_(scheduler) {}

    static constexpr float BEAT_SECONDS = 0.2f;

    platform::Vec3 m_LocalEulerAngles{0, 0, 0};
    float m_Degrees = 5;

    void onFirstFrame() override;
    void onHide() override;

    void PerformAnimation(bool shouldAnimate);
    void Animate();
    void ResetOrientation();

  private:
    platform::Scheduler& scheduler_;
};

}  // namespace game
