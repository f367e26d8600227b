#pragma once
#include "platform/ui/Geometry.h"

namespace platform {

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

    bool keepAwake = false;
    bool backPressed = false;
    bool quitRequested = false;
    bool logEnabled = true;
    Vec2 screenSize{1080, 1920};
    Rect safeArea{0, 0, 1080, 1920};
};

}  // namespace platform
