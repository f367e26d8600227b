/*
 * Answers what the game asks of the device it runs on: screen size, safe area, links, clipboard,
 * files and vibration. In a browser build the page does most of this through web:: calls;
 * elsewhere the same methods use SDL, the environment and the file system, or report that they
 * can't. A desktop pick takes two calls: PickFile leaves the text in picked_ and TakePickedFile
 * moves it out. Desktop vibration is spread over frames: Vibrate queues timed pulses, and EndFrame
 * must keep running for the later ones to play.
 */
#include "platform/sdl/SdlDevice.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/device/Log.h"
#include "platform/sdl/SdlWeb.h"

namespace platform::sdl {

void SdlDevice::KeepScreenAwake(bool awake) {
    if (awake)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

void SdlDevice::SetLogEnabled(bool enabled) {
    // The qualifier matters: without it the call would find this method and recurse.
    platform::SetLogEnabled(enabled);
    SDL_LogSetAllPriority(enabled ? SDL_LOG_PRIORITY_INFO : SDL_LOG_PRIORITY_CRITICAL);
}

Rect SdlDevice::SafeArea() const {
    const Vec2 size = ScreenSize();
#ifdef __EMSCRIPTEN__
    // The page's notch and home-bar insets, as far as they reach into the letterboxed canvas.
    const Vec2 out = OutputSize();
    const float scale = std::min(out.x / size.x, out.y / size.y);
    const float ratio = web::PixelRatio() / scale;  // CSS pixels to canvas pixels
    // Width of the letterbox bars in canvas units; an inset counts only where it is larger than
    // its bar. With a 1080 x 2120 output and pixel ratio 2, scale is 1 and barY 100, so a 60 px
    // notch is 120 deep and takes 20 off the canvas.
    const float barX = (out.x - size.x * scale) / 2 / scale,
                barY = (out.y - size.y * scale) / 2 / scale;
    const Rect inset = web::SafeInsets();  // left, top, right, bottom
    const float left = std::max(0.f, inset.x * ratio - barX);
    const float top = std::max(0.f, inset.y * ratio - barY);
    const float right = std::max(0.f, inset.w * ratio - barX);
    const float bottom = std::max(0.f, inset.h * ratio - barY);
    // Edges, not a size: left, bottom, right, top, with y counted up from the bottom. The max
    // calls keep opposite edges from crossing.
    return {left, bottom, std::max(left, size.x - right), std::max(bottom, size.y - top)};
#else
    return {0, 0, size.x, size.y};
#endif
}

Vec2 SdlDevice::OutputSize() const {
    int w = 0, h = 0;
    // The fallback keeps both sides above zero, since SafeArea divides by a scale made from them.
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return {1080, 1920};
    return {static_cast<float>(w), static_cast<float>(h)};
}

Vec2 SdlDevice::ScreenSize() const {
#ifdef __EMSCRIPTEN__
    // The game lays out on the canvas alone; the page around it is letterbox.
    return {1080, 1920};
#else
    return OutputSize();
#endif
}

SdlDevice::~SdlDevice() {
    if (haptic_) SDL_HapticClose(haptic_);
}

void SdlDevice::EndFrame() {
    ClearBack();
    PlayDuePulses();
}

void SdlDevice::PlayDuePulses() {
    if (pulses_.empty() || !haptic_) return;
    const Uint32 now = SDL_GetTicks();
    // Pulses are queued in time order, so checking the front is enough. The macro compares
    // correctly even when the tick counter wraps.
    while (!pulses_.empty() && SDL_TICKS_PASSED(now, pulses_.front().first)) {
        SDL_HapticRumblePlay(haptic_, 0.8f, static_cast<Uint32>(pulses_.front().second));
        pulses_.erase(pulses_.begin());
    }
}

#ifdef __EMSCRIPTEN__
std::string SdlDevice::PageAddress() const { return web::PageAddress(); }
bool SdlDevice::CanShareSheet() const { return web::CanShareSheet(); }
void SdlDevice::ShareLink(const std::string& title, const std::string& url) {
    web::ShareLink(title, url);
}
bool SdlDevice::CopyText(const std::string& text) { return web::CopyText(text); }
std::optional<std::string> SdlDevice::TakeOpenedLink() { return web::TakeOpenedLink(); }
std::string SdlDevice::SaveFile(const std::string& name, const std::string& text) {
    web::Download(name, text);
    return name;
}
void SdlDevice::PickFile() { web::PickFile(); }
std::optional<std::string> SdlDevice::TakePickedFile() {
    std::optional<std::string> text = web::TakePickedFile();
    // The page says "" for a pick the player cancelled.
    if (text && text->empty()) return std::nullopt;
    return text;
}
bool SdlDevice::CanVibrate() const { return web::CanVibrate(); }
void SdlDevice::Vibrate(const std::vector<int>& pattern) { web::Vibrate(pattern); }
std::string SdlDevice::DownloadFolder() { return {}; }
#else
std::string SdlDevice::PageAddress() const { return {}; }
bool SdlDevice::CanShareSheet() const { return false; }
void SdlDevice::ShareLink(const std::string&, const std::string&) {}
bool SdlDevice::CopyText(const std::string& text) {
    return SDL_SetClipboardText(text.c_str()) == 0;
}
std::optional<std::string> SdlDevice::TakeOpenedLink() { return std::nullopt; }

// Tries XDG_DOWNLOAD_DIR, then Downloads under HOME, then HOME itself; empty when HOME is unset or
// empty.
std::string SdlDevice::DownloadFolder() {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (const char* xdg = std::getenv("XDG_DOWNLOAD_DIR"); xdg && fs::is_directory(xdg, ec))
        return xdg;
    const char* home = std::getenv("HOME");
    if (!home || !*home) return {};
    if (fs::is_directory(fs::path(home) / "Downloads", ec))
        return (fs::path(home) / "Downloads").string();
    return home;
}

std::string SdlDevice::SaveFile(const std::string& name, const std::string& text) {
    namespace fs = std::filesystem;
    const std::string folder = DownloadFolder();
    // The name is the game's own; only its last part is used, so it cannot lead elsewhere.
    const std::string leaf = fs::path(name).filename().string();
    if (folder.empty() || leaf.empty()) return {};
    const fs::path target = fs::path(folder) / leaf;
    // Written beside the target and then renamed over it, so a failed write leaves an earlier
    // export whole.
    const fs::path temp = fs::path(folder) / (leaf + ".tmp-charades");
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text;
        // Buffered text may fail only when flushed, so this comes before the check.
        out.flush();
        if (!out) {
            std::error_code ec;
            fs::remove(temp, ec);
            return {};
        }
    }
    std::error_code ec;
    fs::rename(temp, target, ec);
    if (ec) {
        fs::remove(temp, ec);
        return {};
    }
    lastSaved_ = leaf;
    return target.string();
}

void SdlDevice::PickFile() {
    // No file dialog on the desktop: the file the game's export writes, in the same folder.
    namespace fs = std::filesystem;
    // Nothing to read is answered too, as an empty file: the player is told it cannot be read.
    picked_ = std::string();
    const std::string folder = DownloadFolder();
    if (folder.empty()) return;
    const fs::path file =
        fs::path(folder) / (lastSaved_.empty() ? "charades-topics.json" : lastSaved_);
    std::error_code ec;
    // The limit is 64 MiB. A failed file_size returns the largest value, so it is refused here
    // too.
    if (!fs::is_regular_file(file, ec) || fs::file_size(file, ec) > (64u << 20)) return;
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (in.good() || in.eof()) picked_ = text.str();
}

std::optional<std::string> SdlDevice::TakePickedFile() {
    return std::exchange(picked_, std::nullopt);
}

bool SdlDevice::CanVibrate() const {
    // Probed once, on first use, and the answer is kept. Only a device whose rumble initialised
    // stays in haptic_.
    if (!hapticChecked_) {
        hapticChecked_ = true;
        if (SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 && SDL_NumHaptics() > 0) {
            haptic_ = SDL_HapticOpen(0);
            if (haptic_ && SDL_HapticRumbleInit(haptic_) != 0) {
                SDL_HapticClose(haptic_);
                haptic_ = nullptr;
            }
        }
    }
    return haptic_ != nullptr;
}

// Even entries are pulses, odd ones pauses, in milliseconds. At tick 1000, {100, 50, 200} queues
// 100 ms at 1000 and 200 ms at 1150. A new pattern drops the pulses still waiting.
void SdlDevice::Vibrate(const std::vector<int>& pattern) {
    if (!CanVibrate()) return;
    pulses_.clear();
    Uint32 at = SDL_GetTicks();
    for (size_t i = 0; i < pattern.size(); ++i) {
        const int ms = std::clamp(pattern[i], 0, 2000);
        if (i % 2 == 0) pulses_.push_back({at, ms});
        at += static_cast<Uint32>(ms);
    }
    PlayDuePulses();  // the first one now
}
#endif

}  // namespace platform::sdl
