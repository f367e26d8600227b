#include "platform/sdl/SdlDevice.h"

#include <algorithm>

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
    const float barX = (out.x - size.x * scale) / 2 / scale, barY = (out.y - size.y * scale) / 2 / scale;
    const Rect inset = web::SafeInsets();  // left, top, right, bottom
    const float left = std::max(0.f, inset.x * ratio - barX);
    const float top = std::max(0.f, inset.y * ratio - barY);
    const float right = std::max(0.f, inset.w * ratio - barX);
    const float bottom = std::max(0.f, inset.h * ratio - barY);
    return {left, bottom, std::max(left, size.x - right), std::max(bottom, size.y - top)};
#else
    return {0, 0, size.x, size.y};
#endif
}

Vec2 SdlDevice::OutputSize() const {
    int w = 0, h = 0;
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

}  // namespace platform::sdl
