#pragma once
#include <vector>

#include "platform/host/FrameClock.h"
#include "platform/host/Screen.h"
#include "platform/ui/Geometry.h"

namespace game {

// Breathes the element it sits on between a few scales (the turn timer in its last seconds, the
// 3-2-1 digit of the turn announcement).
class ButtonSizeHandler : public platform::Screen {
  public:
    explicit ButtonSizeHandler(const platform::FrameClock& clock) : clock_(clock) {}

    static constexpr int TOTAL_VALUES = 2;

    std::vector<platform::Vec3> m_ScaleValues_VectorArray{{1.15f, 1.15f, 1.f}, {1.f, 1.f, 1.f}};
    int counter = 0;
    platform::Vec3 m_EndScale_Vector{1, 1, 1};
    bool m_ShouldAnimate = false;

    void onCreate() override;
    void onShow() override;
    void onHide() override;
    void onFrame() override;

    void SetAnimationState(bool shouldAnimate);

    // The scale shown moves in steps of this size, so every beat goes through the same few
    // sizes and the drawing made for each can be kept; the easing itself is continuous.
    static constexpr float SCALE_STEP = 1.f / 64;

  private:
    platform::Vec3 easing_{1, 1, 1};
    const platform::FrameClock& clock_;
};

}  // namespace game
