#pragma once
#include <vector>

#include "platform/host/Screen.h"
#include "platform/ui/Geometry.h"

namespace game {

// Shakes the element it sits on between a few orientations (local Euler angles in degrees).
class ButtonRotationHandler : public platform::Screen {
  public:
    static constexpr int TOTAL_VALUES = 2;

    std::vector<platform::Vec3> m_RotateValues_VectorArray{{0, 0, 8}, {0, 0, -8}};
    int counter = 0;
    platform::Vec3 m_EndRotate_Vector{0, 0, 0};
    bool m_ShouldRotate = false;

    void onCreate() override;
    void onShow() override;
    void onHide() override;
    void onFrame() override;

    void SetRotationState(bool value);

    // Angle in degrees between the orientations given by two sets of Euler angles.
    static float AngleBetween(const platform::Vec3& a, const platform::Vec3& b);
};

}  // namespace game
