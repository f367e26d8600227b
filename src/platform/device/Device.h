#pragma once
#include <optional>

#include "platform/ui/Geometry.h"

namespace platform {

// One reading of the motion sensor, for a phone held to the forehead: how far its screen is
// turned towards the floor, in degrees. 0 with the screen upright (facing the other players),
// +90 facing the floor, -90 facing the ceiling.
struct MotionReading {
    float tiltDegrees = 0;
};

// What the game asks of the phone or desktop it runs on.
class IDevice {
public:
    virtual ~IDevice() = default;
    virtual void KeepScreenAwake(bool awake) = 0;
    // True during the frame in which the back key (Escape on the desktop) was pressed.
    virtual bool BackKeyPressed() const = 0;
    virtual void Quit() = 0;
    virtual bool QuitRequested() const = 0;
    virtual void SetLogEnabled(bool enabled) = 0;
    // Safe area in pixels, y upwards from the bottom (xMin, yMin, xMax, yMax).
    virtual Rect SafeArea() const = 0;
    // Screen (window drawable) size in pixels.
    virtual Vec2 ScreenSize() const = 0;
    // Motion: whether the device can tell how it is held (a desktop usually cannot), and the
    // latest reading, none until the sensor has reported.
    virtual bool HasMotionSensor() const { return false; }
    virtual std::optional<MotionReading> ReadMotion() { return std::nullopt; }
    // Asks the player's leave to read motion where the platform wants it asked (a browser).
    virtual void RequestMotionPermission() {}
};

// A device with no hardware: tests and headless runs press its back key by hand.
class HeadlessDevice : public IDevice {
public:
    void KeepScreenAwake(bool awake) override { keepAwake = awake; }
    bool BackKeyPressed() const override { return backPressed; }
    void Quit() override { quitRequested = true; }
    bool QuitRequested() const override { return quitRequested; }
    void SetLogEnabled(bool enabled) override;
    Rect SafeArea() const override { return safeArea; }
    Vec2 ScreenSize() const override { return screenSize; }
    bool HasMotionSensor() const override { return motionSensor; }
    std::optional<MotionReading> ReadMotion() override { return motion; }
    void RequestMotionPermission() override { ++motionPermissionRequests; }

    bool keepAwake = false;
    bool backPressed = false;
    bool quitRequested = false;
    bool logEnabled = true;
    Vec2 screenSize{1080, 1920};
    Rect safeArea{0, 0, 1080, 1920};
    // A test holds the phone: a sensor, and the reading it gives until changed.
    bool motionSensor = false;
    std::optional<MotionReading> motion;
    int motionPermissionRequests = 0;
};

}  // namespace platform
