#pragma once
#include <SDL.h>

#include <compare>
#include <cstdint>

#include "platform/sdl/ByteCappedCache.h"

namespace platform::sdl {

// Textures drawn at a size other than their own (a pulsing number, a title popping in), kept
// resized so each frame copies them pixel for pixel. The software renderer otherwise resamples
// the whole texture at every copy, and for a blended one goes through a scratch picture of the
// drawn size, made and freed every frame. Every scaled copy goes through here, so a texture at a
// size looks the same in every frame and in every part of one drawn again. The copies are cut to
// their visible pixels, as the clear ones blend to nothing, and kept up to a cap, the least
// recently used going first: a pulse that comes back to the same sizes every beat (the 3-2-1's
// digit: about a dozen of a few hundred kB each) makes each once. Renderers that scale on the
// GPU are left to do it.
class SdlScaledCopies {
  public:
    static constexpr size_t kBytes = 12u << 20;
    explicit SdlScaledCopies(SDL_Renderer* renderer);
    SdlScaledCopies(const SdlScaledCopies&) = delete;
    SdlScaledCopies& operator=(const SdlScaledCopies&) = delete;

    struct Copy {
        SDL_Texture* texture = nullptr;  // null: nothing of it shows
        int x = 0, y = 0, w = 0, h = 0;  // its visible pixels in the w x h box it is drawn in
    };
    // The texture as drawn at `w` x `h` output pixels, kept through this frame at least; null
    // when the renderer scales it itself. Sets the render target for a moment: call while drawing.
    const Copy* Get(SDL_Texture* source, int w, int h);
    void BeginFrame() { copies_.BeginFrame(); }
    size_t Bytes() const { return copies_.Bytes(); }
    size_t Made() const { return made_; }

  private:
    // Tells textures apart even when a freed one's address is taken by a new one.
    uint64_t Serial(SDL_Texture* texture);
    bool Make(SDL_Texture* source, int w, int h, Copy& out);
    struct Key {
        uint64_t serial;
        int w, h;
        auto operator<=>(const Key&) const = default;
    };

    SDL_Renderer* renderer_;
    bool enabled_ = false;
    uint64_t nextSerial_ = 1;
    size_t made_ = 0;
    ByteCappedCache<Key, Copy> copies_;
};

}  // namespace platform::sdl
