#pragma once
#include <SDL.h>

#include <map>
#include <string>
#include <tuple>
#include <unordered_map>

#include "platform/storage/Resources.h"

namespace platform::sdl {

// Pictures by resource path, read once from "<path>.png" and handed out resampled to the pixel
// size they are drawn at: a careful downscale looks better than the renderer's per-frame
// bilinear one and costs nothing per frame afterwards. A picture that cannot be loaded is
// logged once and then draws nothing.
class SdlPictureCache {
  public:
    SdlPictureCache(SDL_Renderer* renderer, const IResources& resources)
        : renderer_(renderer), resources_(resources) {}
    ~SdlPictureCache();
    SdlPictureCache(const SdlPictureCache&) = delete;
    SdlPictureCache& operator=(const SdlPictureCache&) = delete;

    // Natural size in pixels; false when the picture is missing or unreadable.
    bool Size(const std::string& path, int* w, int* h);
    // The picture as a texture of exactly w x h pixels; null when it is missing.
    SDL_Texture* Get(const std::string& path, int w, int h);

  private:
    SDL_Surface* Source(const std::string& path);

    SDL_Renderer* renderer_;
    const IResources& resources_;
    std::unordered_map<std::string, SDL_Surface*> sources_;  // null: missing or unreadable
    std::map<std::tuple<std::string, int, int>, SDL_Texture*> sized_;
};

}  // namespace platform::sdl
