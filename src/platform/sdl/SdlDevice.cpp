#include "platform/sdl/SdlDevice.h"

#include "platform/device/Log.h"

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
    return {0, 0, size.x, size.y};
}

Vec2 SdlDevice::ScreenSize() const {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) return {1080, 1920};
    return {static_cast<float>(w), static_cast<float>(h)};
}

}  // namespace platform::sdl
