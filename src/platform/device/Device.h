#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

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

    // Sharing. The address of the page the game was served from ("" outside a browser).
    virtual std::string PageAddress() const { return {}; }
    // The phone's own share sheet, where the browser has one.
    virtual bool CanShareSheet() const { return false; }
    virtual void ShareLink(const std::string& title, const std::string& url) {
        (void)title, (void)url;
    }
    // False where there is no clipboard to copy to.
    virtual bool CopyText(const std::string& text) { return (void)text, false; }
    // The share link the game was opened with, handed out once.
    virtual std::optional<std::string> TakeOpenedLink() { return std::nullopt; }
    // A file for the player to keep (a download in a browser); where it went, "" on failure.
    virtual std::string SaveFile(const std::string& name, const std::string& text) {
        return (void)name, (void)text, std::string();
    }
    // Asks the player for a file; its text arrives later through TakePickedFile (nothing when
    // the player chose none).
    virtual void PickFile() {}
    virtual std::optional<std::string> TakePickedFile() { return std::nullopt; }
    // Pulses and pauses in milliseconds, alternating, starting with a pulse.
    virtual bool CanVibrate() const { return false; }
    virtual void Vibrate(const std::vector<int>& pattern) { (void)pattern; }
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
    std::string PageAddress() const override { return pageAddress; }
    bool CanShareSheet() const override { return shareSheet; }
    void ShareLink(const std::string& title, const std::string& url) override {
        sharedLinks.push_back({title, url});
    }
    bool CopyText(const std::string& text) override {
        clipboard = text;
        return true;
    }
    std::optional<std::string> TakeOpenedLink() override { return std::exchange(openedLink, {}); }
    std::string SaveFile(const std::string& name, const std::string& text) override {
        savedFiles.push_back({name, text});
        return "Downloads/" + name;
    }
    void PickFile() override {
        ++filePicks;
        picked = fileToPick;
    }
    std::optional<std::string> TakePickedFile() override { return std::exchange(picked, {}); }
    bool CanVibrate() const override { return vibrator; }
    void Vibrate(const std::vector<int>& pattern) override { vibrations.push_back(pattern); }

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
    // Sharing and files as a test sets them up and finds them.
    std::string pageAddress;
    bool shareSheet = false;
    std::vector<std::pair<std::string, std::string>> sharedLinks;
    std::string clipboard;
    std::optional<std::string> openedLink;
    std::vector<std::pair<std::string, std::string>> savedFiles;
    int filePicks = 0;
    std::optional<std::string> fileToPick, picked;
    bool vibrator = false;
    std::vector<std::vector<int>> vibrations;
};

}  // namespace platform
