#pragma once
#include <SDL.h>

#include <memory>

#include "platform/device/Device.h"
#include "platform/sdl/MotionSensor.h"

namespace platform::sdl {

// The desktop window (or phone) as the game's device. SdlInput raises the back key; the loop
// clears it after the game frame that saw it.
class SdlDevice : public IDevice {
  public:
    explicit SdlDevice(SDL_Renderer* renderer)
        : renderer_(renderer), motion_(OpenMotionSensor()) {}
    void KeepScreenAwake(bool awake) override;
    bool BackKeyPressed() const override { return back_; }
    void Quit() override { quit_ = true; }
    bool QuitRequested() const override { return quit_; }
    void SetLogEnabled(bool enabled) override;
    // The whole drawable on desktops, which have no notches; in a browser, what the page's
    // safe-area insets leave of the canvas.
    Rect SafeArea() const override;
    Vec2 ScreenSize() const override;
    bool HasMotionSensor() const override { return motion_->Available(); }
    std::optional<MotionReading> ReadMotion() override { return motion_->Read(); }
    void RequestMotionPermission() override { motion_->RequestPermission(); }

    void PressBack() { back_ = true; }
    void ClearBack() { back_ = false; }

  private:
    Vec2 OutputSize() const;
    SDL_Renderer* renderer_;
    bool back_ = false;
    bool quit_ = false;
    std::unique_ptr<MotionSensor> motion_;
};

}  // namespace platform::sdl
