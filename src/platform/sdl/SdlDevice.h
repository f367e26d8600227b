#pragma once
#include <SDL.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/device/Device.h"
#include "platform/sdl/MotionSensor.h"

namespace platform::sdl {

// The desktop window (or phone) as the game's device. SdlInput raises the back key; the loop
// clears it after the game frame that saw it.
class SdlDevice : public IDevice {
  public:
    explicit SdlDevice(SDL_Renderer* renderer) : renderer_(renderer), motion_(OpenMotionSensor()) {}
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

    std::string PageAddress() const override;
    bool CanShareSheet() const override;
    void ShareLink(const std::string& title, const std::string& url) override;
    bool CopyText(const std::string& text) override;
    std::optional<std::string> TakeOpenedLink() override;
    std::string SaveFile(const std::string& name, const std::string& text) override;
    void PickFile() override;
    std::optional<std::string> TakePickedFile() override;
    bool CanVibrate() const override;
    void Vibrate(const std::vector<int>& pattern) override;

    void PressBack() { back_ = true; }
    // Once a frame: clears the back key and plays the next pulse of a vibration that is due.
    void EndFrame();
    void ClearBack() { back_ = false; }
    // Where a desktop keeps files for its user: the download folder, else the home folder.
    static std::string DownloadFolder();

  private:
    Vec2 OutputSize() const;
    void PlayDuePulses();
    SDL_Renderer* renderer_;
    bool back_ = false;
    bool quit_ = false;
    std::unique_ptr<MotionSensor> motion_;
    // Desktop rumble, opened at the first question; pulses still to play, with when.
    [[maybe_unused]] mutable bool hapticChecked_ = false;
    mutable SDL_Haptic* haptic_ = nullptr;
    std::vector<std::pair<Uint32, int>> pulses_;
    std::optional<std::string> picked_;
    std::string lastSaved_;

  public:
    ~SdlDevice();
    SdlDevice(const SdlDevice&) = delete;
    SdlDevice& operator=(const SdlDevice&) = delete;
};

}  // namespace platform::sdl
