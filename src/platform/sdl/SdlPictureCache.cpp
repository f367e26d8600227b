#include "platform/sdl/SdlPictureCache.h"

#include <SDL_image.h>

#include <algorithm>

#include "platform/device/Log.h"

namespace platform::sdl {

namespace {

constexpr size_t kMaxSized = 96;
constexpr int kLargest = 4096;

// Half the size, each pixel the alpha-weighted mean of four (so clear pixels add no dark fringe).
SDL_Surface* Halve(SDL_Surface* src) {
    const int w = std::max(1, src->w / 2), h = std::max(1, src->h / 2);
    SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!dst) return nullptr;
    for (int y = 0; y < h; ++y) {
        const auto* r0 = reinterpret_cast<const Uint32*>(static_cast<Uint8*>(src->pixels) +
                                                         std::min(2 * y, src->h - 1) * src->pitch);
        const auto* r1 = reinterpret_cast<const Uint32*>(
            static_cast<Uint8*>(src->pixels) + std::min(2 * y + 1, src->h - 1) * src->pitch);
        auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst->pixels) + y * dst->pitch);
        for (int x = 0; x < w; ++x) {
            const int x0 = std::min(2 * x, src->w - 1), x1 = std::min(2 * x + 1, src->w - 1);
            const Uint32 p[4] = {r0[x0], r0[x1], r1[x0], r1[x1]};
            Uint32 a = 0, r = 0, g = 0, b = 0;
            for (Uint32 q : p) {
                const Uint32 qa = q >> 24;
                a += qa;
                r += ((q >> 16) & 0xFF) * qa;
                g += ((q >> 8) & 0xFF) * qa;
                b += (q & 0xFF) * qa;
            }
            out[x] = a == 0 ? 0 : ((a / 4) << 24) | ((r / a) << 16) | ((g / a) << 8) | (b / a);
        }
    }
    return dst;
}

}  // namespace

SdlPictureCache::~SdlPictureCache() {
    for (auto& [key, texture] : sized_) SDL_DestroyTexture(texture);
    for (auto& [path, surface] : sources_)
        if (surface) SDL_FreeSurface(surface);
}

SDL_Surface* SdlPictureCache::Source(const std::string& path) {
    if (auto it = sources_.find(path); it != sources_.end()) return it->second;
    SDL_Surface*& source = sources_[path];
    const std::string file = resources_.Locate(path, ".png");
    if (file.empty()) {
        Log("picture not found: " + path);
        return nullptr;
    }
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) {
        Log("picture unreadable: " + file + " (" + IMG_GetError() + ")");
        return nullptr;
    }
    source = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    return source;
}

bool SdlPictureCache::Size(const std::string& path, int* w, int* h) {
    SDL_Surface* source = Source(path);
    if (!source) return false;
    *w = source->w;
    *h = source->h;
    return true;
}

SDL_Texture* SdlPictureCache::Get(const std::string& path, int w, int h) {
    if (w <= 0 || h <= 0 || w > kLargest || h > kLargest) return nullptr;
    const auto key = std::make_tuple(path, w, h);
    if (auto it = sized_.find(key); it != sized_.end()) return it->second;
    SDL_Surface* source = Source(path);
    if (!source) return nullptr;
    if (sized_.size() >= kMaxSized) {
        for (auto& [k, texture] : sized_) SDL_DestroyTexture(texture);
        sized_.clear();
    }
    SDL_Surface* at = source;
    while (at->w >= 2 * w && at->h >= 2 * h) {
        SDL_Surface* half = Halve(at);
        if (at != source) SDL_FreeSurface(at);
        if (!half) return nullptr;
        at = half;
    }
    SDL_Surface* fitted = at;
    if (at->w != w || at->h != h) {
        fitted = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (fitted && SDL_SoftStretchLinear(at, nullptr, fitted, nullptr) != 0) {
            SDL_FreeSurface(fitted);
            fitted = nullptr;
        }
        if (at != source) SDL_FreeSurface(at);
    }
    if (!fitted) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, fitted);
    if (fitted != source) SDL_FreeSurface(fitted);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    sized_[key] = texture;
    return texture;
}

}  // namespace platform::sdl
