#include <gtest/gtest.h>

#include "platform/sdl/MotionSensor.h"

// The accelerometer reading of a phone held to the forehead in each pose, as SDL reports it
// (gravity-including, pointing away from the earth), and the tilt the game reads from it.
TEST(MotionSensor, TiltFromAccelerationFollowsTheScreenTowardsTheFloor) {
    constexpr float g = 9.80665f;
    const struct {
        const char* pose;
        float x, y, z, tilt;
    } cases[] = {
        {"upright, portrait", 0, g, 0, 0},
        {"upright, landscape", g, 0, 0, 0},
        {"nodded down, screen to the floor", 0, 0, -g, 90},
        {"tipped back, screen to the ceiling", 0, 0, g, -90},
        {"half way down", 0, g * 0.70710678f, -g * 0.70710678f, 45},
        {"no reading", 0, 0, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(platform::sdl::TiltFromAcceleration(c.x, c.y, c.z), c.tilt, 0.01f) << c.pose;
}
