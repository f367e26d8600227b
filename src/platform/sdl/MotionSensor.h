#pragma once
#include <memory>
#include <optional>

#include "platform/device/Device.h"

namespace platform::sdl {

// Where the device's motion comes from: SDL's sensor API (a phone's accelerometer) in the
// native build, the browser's DeviceOrientationEvent in the web build.
class MotionSensor {
  public:
    virtual ~MotionSensor() = default;
    virtual bool Available() const = 0;
    // The latest reading; none until the sensor has reported.
    virtual std::optional<MotionReading> Read() = 0;
    // Asks leave to read motion where the platform wants it asked; a no-op elsewhere.
    virtual void RequestPermission() {}
};

// The device's sensor, or one that is never available (a desktop without sensors).
std::unique_ptr<MotionSensor> OpenMotionSensor();

// Tilt of a screen towards the floor from the gravity-including acceleration in the device's
// axes (x right, y up, z out of the screen): 0 upright, +90 facing the floor, -90 the ceiling.
float TiltFromAcceleration(float x, float y, float z);

}  // namespace platform::sdl
