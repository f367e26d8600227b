/*
 * Resizes a texture by having the renderer draw it into a scratch target, reads the pixels back,
 * and keeps the part that shows as a texture of its own. Get is the way in: it looks in the cache
 * by the source's serial and the asked size, and calls Make only on a miss. Make borrows the
 * renderer in mid-frame, so it puts back the target, clip, colours and blend modes whether or not
 * the read worked.
 */
#include "platform/sdl/SdlScaledCopies.h"

#include <algorithm>
#include <vector>

namespace platform::sdl {

SdlScaledCopies::SdlScaledCopies(SDL_Renderer* renderer)
    : renderer_(renderer), copies_(kBytes, [](Copy& c) {
          // A wholly clear copy is kept with no texture, so there may be nothing to free.
          if (c.texture) SDL_DestroyTexture(c.texture);
      }) {
    SDL_RendererInfo info{};
    enabled_ = renderer && SDL_GetRendererInfo(renderer, &info) == 0 &&
               (info.flags & SDL_RENDERER_SOFTWARE) != 0 &&
               (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
}

uint64_t SdlScaledCopies::Serial(SDL_Texture* texture) {
    // A new texture starts with no user data, so a reused address gets a new serial.
    if (void* data = SDL_GetTextureUserData(texture)) return reinterpret_cast<uintptr_t>(data);
    const uint64_t serial = nextSerial_++;
    // The number itself is stored in the pointer, which is never followed. Counting starts at 1
    // because 0 would read back as null, the mark of a texture without a serial.
    SDL_SetTextureUserData(texture, reinterpret_cast<void*>(static_cast<uintptr_t>(serial)));
    return serial;
}

const SdlScaledCopies::Copy* SdlScaledCopies::Get(SDL_Texture* source, int w, int h) {
    if (!enabled_ || !source || w <= 0 || h <= 0) return nullptr;
    const Key key{Serial(source), w, h};
    if (Copy* kept = copies_.Find(key)) return kept;
    Copy made;
    // A failure is not kept, so the next call for this size tries again.
    if (!Make(source, w, h, made)) return nullptr;
    ++made_;
    // Four bytes a pixel of the trimmed copy. A wholly clear one counts as 0 bytes but is still
    // kept, which saves resizing it again to find nothing.
    const size_t bytes = static_cast<size_t>(made.w) * static_cast<size_t>(made.h) * 4;
    return &copies_.Insert(key, made, bytes);
}

bool SdlScaledCopies::Make(SDL_Texture* source, int w, int h, Copy& out) {
    // What the frame being drawn has set, put back afterwards.
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    int logicalW = 0, logicalH = 0;
    SDL_RenderGetLogicalSize(renderer_, &logicalW, &logicalH);
    const bool clipped = SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE;
    SDL_Rect clip{};
    SDL_RenderGetClipRect(renderer_, &clip);
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND, drawBlend = SDL_BLENDMODE_NONE;
    SDL_GetTextureBlendMode(source, &blend);
    SDL_GetRenderDrawBlendMode(renderer_, &drawBlend);
    Uint8 r = 255, g = 255, b = 255, a = 255, dr = 0, dg = 0, db = 0, da = 0;
    SDL_GetTextureColorMod(source, &r, &g, &b);
    SDL_GetTextureAlphaMod(source, &a);
    SDL_GetRenderDrawColor(renderer_, &dr, &dg, &db, &da);

    // Resampled as the copy would: the same texture, its own scale mode, no blending.
    SDL_Texture* scratch =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    std::vector<Uint32> pixels;
    bool read = false;
    if (scratch && SDL_SetRenderTarget(renderer_, scratch) == 0) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_RenderClear(renderer_);
        // Without blending, the source's own alpha lands in the scratch. Tint and fade are neutral
        // because the key does not hold them, so they must not be baked into the copy.
        SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(source, 255, 255, 255);
        SDL_SetTextureAlphaMod(source, 255);
        SDL_RenderCopy(renderer_, source, nullptr, nullptr);
        pixels.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
        // This reads the current target, so it has to come before the old one is put back.
        read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                                    w * 4) == 0;
    }
    SDL_SetTextureBlendMode(source, blend);
    SDL_SetTextureColorMod(source, r, g, b);
    SDL_SetTextureAlphaMod(source, a);
    SDL_SetRenderTarget(renderer_, target);
    SDL_RenderSetLogicalSize(renderer_, logicalW, logicalH);
    // With clipping off the saved rectangle is empty, so null is passed to turn clipping off
    // again.
    SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, drawBlend);
    SDL_SetRenderDrawColor(renderer_, dr, dg, db, da);
    if (scratch) SDL_DestroyTexture(scratch);
    if (!read) return false;

    // Only the visible pixels are kept.
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (pixels[static_cast<size_t>(y) * w + x] >> 24) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    out = {};
    if (x1 < 0) return true;  // wholly clear: nothing to copy
    // The last column and row are inclusive: visible columns 3 to 7 give x = 3 and w = 5.
    out.x = x0, out.y = y0, out.w = x1 - x0 + 1, out.h = y1 - y0 + 1;
    // The surface borrows the pixels, starting at the first visible one; the pitch stays that of
    // the full row, so each step down skips the trimmed sides.
    SDL_Surface* cut =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data() + static_cast<size_t>(y0) * w + x0, out.w,
                                           out.h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!cut) return false;
    out.texture = SDL_CreateTextureFromSurface(renderer_, cut);
    SDL_FreeSurface(cut);
    if (!out.texture) return false;
    SDL_SetTextureBlendMode(out.texture, blend);
    SDL_SetTextureScaleMode(out.texture, SDL_ScaleModeNearest);
    return true;
}

}  // namespace platform::sdl
