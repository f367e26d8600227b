#pragma once
#include <SDL.h>

#include <cstddef>
#include <utility>
#include <vector>

#include "platform/sdl/ByteCappedCache.h"
#include "platform/sdl/FrameSignature.h"

namespace platform::sdl {

// Pictures of whole pages of a page list, kept while the pages move: a page drawn once is
// copied at its offset in every frame of a swipe or of the easing to a page, instead of being
// drawn again from its tiles. Each is an opaque target texture of the resting page's pixels,
// known by its list and page and kept with the signature of what was drawn on it, so a page
// whose tiles change is drawn again. They stay under a cap in bytes while their list is shown,
// resting or not, so swiping back to a page copies it again; they are freed once the list is no
// longer shown (its screen went) or the window's picture is dropped.
class SdlPagePictures {
  public:
    // Two pages of a full phone canvas, the most a move shows at once.
    static constexpr size_t kBytes = 2u * 1080 * 1920 * 4;

    explicit SdlPagePictures(SDL_Renderer* renderer)
        : renderer_(renderer), pictures_(kBytes, [](Picture& p) {
              if (p.texture) SDL_DestroyTexture(p.texture);
          }) {}
    SdlPagePictures(const SdlPagePictures&) = delete;
    SdlPagePictures& operator=(const SdlPagePictures&) = delete;

    struct Picture {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        FrameSignature drawn;  // what is on it; empty until drawn
    };
    // The picture of the page at that size in pixels, made blank when there is none of that size;
    // null when no target texture can be made.
    Picture* Get(const void* list, int page, int w, int h);
    // Marks the page's picture, if any, as used in this frame: it stays while others are made.
    void Keep(const void* list, int page) { pictures_.Find({list, page}); }
    void BeginFrame() { pictures_.BeginFrame(); }
    void Clear() {
        pictures_.Clear();
        lists_.clear();
    }
    // Frees every picture unless all are of lists among those shown.
    void KeepWhileShown(const std::vector<const void*>& shown);
    size_t Bytes() const { return pictures_.Bytes(); }

  private:
    SDL_Renderer* renderer_;
    ByteCappedCache<std::pair<const void*, int>, Picture> pictures_;
    std::vector<const void*> lists_;  // those with pictures; only compared, never followed
};

}  // namespace platform::sdl
