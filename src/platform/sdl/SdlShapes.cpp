/*
 * Draws rounded rectangles, outlines and discs by rounding their edges to whole output pixels and
 * composing them from plain fills and pieces of a cached ring texture. Layout is done in integer
 * pixels and converted back to canvas units just before drawing, so neighbouring pieces share
 * exact edges. With measuring on, the same shape methods join the rectangles they would touch into
 * one box, which TakeMeasured hands over. The pixel scale must be nonzero, because conversions
 * divide by it.
 */
#include "platform/sdl/SdlShapes.h"

#include <algorithm>
#include <cmath>

namespace platform::sdl {

namespace {
// Keeps a coordinate safely inside its pixel when the renderer converts back to whole pixels.
constexpr float kInside = 0.02f;
}  // namespace

// Rounds both edges instead of the size, so rectangles sharing a canvas edge share a pixel edge.
// At scale 1.5, x 1 and w 1 give edges 2 and 3; a width rounded by itself would be 2 and overlap a
// neighbour starting at 3.
SdlShapes::PixelBox SdlShapes::ToPixels(const Rect& r) const {
    return {static_cast<int>(std::lround(r.x * scale_)),
            static_cast<int>(std::lround(r.y * scale_)),
            static_cast<int>(std::lround((r.x + r.w) * scale_)),
            static_cast<int>(std::lround((r.y + r.h) * scale_))};
}

// Pixel 10 at scale 3 becomes 10.02 / 3, which scales back to just above 10 instead of slipping to
// 9. A size of 0 becomes a sliver rather than nothing, so FillPixels rejects empty sizes
// beforehand.
SDL_FRect SdlShapes::FromPixels(int x, int y, int w, int h) const {
    return {(static_cast<float>(x) + kInside) / scale_, (static_cast<float>(y) + kInside) / scale_,
            (static_cast<float>(w) + kInside) / scale_, (static_cast<float>(h) + kInside) / scale_};
}

SDL_FRect SdlShapes::Snap(const Rect& r) const {
    const PixelBox b = ToPixels(r);
    return FromPixels(b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0);
}

void SdlShapes::SetMeasureClip(const SDL_Rect* clip) {
    clipOn_ = clip != nullptr;
    if (clip)
        clip_ = {static_cast<float>(clip->x), static_cast<float>(clip->y),
                 static_cast<float>(clip->w), static_cast<float>(clip->h)};
}

void SdlShapes::AddMeasured(const SDL_FRect& r) {
    float x0 = r.x, y0 = r.y, x1 = r.x + r.w, y1 = r.y + r.h;
    if (clipOn_) {
        x0 = std::max(x0, clip_.x);
        y0 = std::max(y0, clip_.y);
        x1 = std::min(x1, clip_.x + clip_.w);
        y1 = std::min(y1, clip_.y + clip_.h);
    }
    if (x1 <= x0 || y1 <= y0) return;
    // TakeMeasured clears only the flag, so the first rectangle has to overwrite the old
    // coordinates rather than join them.
    if (!any_) {
        x0_ = x0, y0_ = y0, x1_ = x1, y1_ = y1;
        any_ = true;
        return;
    }
    x0_ = std::min(x0_, x0);
    y0_ = std::min(y0_, y0);
    x1_ = std::max(x1_, x1);
    y1_ = std::max(y1_, y1);
}

Rect SdlShapes::TakeMeasured() {
    const Rect r = any_ ? Rect{x0_, y0_, x1_ - x0_, y1_ - y0_} : Rect{};
    any_ = false;
    return r;
}

void SdlShapes::Emit(SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect& dst) {
    if (measuring_)
        AddMeasured(dst);
    else
        SDL_RenderCopyF(renderer_, texture, src, &dst);
}

void SdlShapes::SetColor(Color c) {
    if (measuring_) return;
    SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
}

void SdlShapes::FillPixels(int x, int y, int w, int h) {
    if (w <= 0 || h <= 0) return;
    const SDL_FRect f = FromPixels(x, y, w, h);
    if (measuring_)
        AddMeasured(f);
    else
        SDL_RenderFillRectF(renderer_, &f);
}

void SdlShapes::Corners(SDL_Texture* ring, int rad, const PixelBox& b) {
    const SDL_Rect src[4] = {
        {0, 0, rad, rad}, {rad, 0, rad, rad}, {0, rad, rad, rad}, {rad, rad, rad, rad}};
    const int xs[4] = {b.x0, b.x1 - rad, b.x0, b.x1 - rad};
    const int ys[4] = {b.y0, b.y0, b.y1 - rad, b.y1 - rad};
    for (int i = 0; i < 4; ++i) {
        Emit(ring, &src[i], FromPixels(xs[i], ys[i], rad, rad));
    }
}

void SdlShapes::Fill(const Rect& r, float radius, Color color) {
    if (color.a == 0) return;
    const PixelBox b = ToPixels(r);
    const int w = b.x1 - b.x0, h = b.y1 - b.y0;
    if (w <= 0 || h <= 0) return;
    // Capped at half the shorter side so that the corners cannot overlap: a 30 by 11 pixel box
    // with radius 8 gets 5, leaving a middle strip 20 wide and side strips 1 high.
    const int rad = std::min({static_cast<int>(std::lround(radius * scale_)), w / 2, h / 2});
    SetColor(color);
    if (rad <= 0) {
        FillPixels(b.x0, b.y0, w, h);
        return;
    }
    if (measuring_) {  // the whole box; no ring is needed to know that
        FillPixels(b.x0, b.y0, w, h);
        return;
    }
    // The three strips and four corner tiles do not overlap, since a translucent colour would show
    // stronger where it was blended twice.
    FillPixels(b.x0 + rad, b.y0, w - 2 * rad, h);
    FillPixels(b.x0, b.y0 + rad, rad, h - 2 * rad);
    FillPixels(b.x1 - rad, b.y0 + rad, rad, h - 2 * rad);
    if (SDL_Texture* ring = Ring(rad, 0, color)) Corners(ring, rad, b);
}

void SdlShapes::Outline(const Rect& r, float radius, float width, Color color) {
    if (color.a == 0 || width <= 0) return;
    const PixelBox b = ToPixels(r);
    const int w = b.x1 - b.x0, h = b.y1 - b.y0;
    if (w <= 0 || h <= 0) return;
    // At least one pixel, so a thin border does not vanish at a small scale. The inner max keeps
    // the upper bound from dropping to 0 for a one-pixel box, as std::clamp needs its bounds in
    // order.
    const int line = std::clamp(static_cast<int>(std::lround(width * scale_)), 1,
                                std::max(1, std::min(w, h) / 2));
    int rad = std::min(static_cast<int>(std::lround(radius * scale_)), std::min(w, h) / 2);
    SetColor(color);
    if (rad <= 0) {
        FillPixels(b.x0, b.y0, w, line);
        FillPixels(b.x0, b.y1 - line, w, line);
        FillPixels(b.x0, b.y0 + line, line, h - 2 * line);
        FillPixels(b.x1 - line, b.y0 + line, line, h - 2 * line);
        return;
    }
    // Keeps the inner radius, rad - line, from going negative: radius 2 with a 5 pixel line
    // becomes 5, and the corners turn into solid quarter discs. It still fits, as line is at most
    // half the shorter side here.
    rad = std::max(rad, line);
    if (measuring_) {
        FillPixels(b.x0, b.y0, w, h);
        return;
    }
    FillPixels(b.x0 + rad, b.y0, w - 2 * rad, line);
    FillPixels(b.x0 + rad, b.y1 - line, w - 2 * rad, line);
    FillPixels(b.x0, b.y0 + rad, line, h - 2 * rad);
    FillPixels(b.x1 - line, b.y0 + rad, line, h - 2 * rad);
    if (SDL_Texture* ring = Ring(rad, rad - line, color)) Corners(ring, rad, b);
}

void SdlShapes::Disc(Vec2 centre, float radius, Color color) {
    if (color.a == 0) return;
    const int rad = static_cast<int>(std::lround(radius * scale_));
    if (rad <= 0) return;
    const int x = static_cast<int>(std::lround(centre.x * scale_)) - rad;
    const int y = static_cast<int>(std::lround(centre.y * scale_)) - rad;
    const SDL_FRect dst = FromPixels(x, y, 2 * rad, 2 * rad);
    if (measuring_) {
        AddMeasured(dst);
        return;
    }
    if (SDL_Texture* ring = Ring(rad, 0, color)) SDL_RenderCopyF(renderer_, ring, nullptr, &dst);
}

// The cache owns the returned texture. The next call for the same radii overwrites its tint, so
// callers draw it before asking again. Null means creation failed; nothing is stored then, and the
// next call tries again.
SDL_Texture* SdlShapes::Ring(int outer, int inner, Color color) {
    const RingKey key{outer, inner};
    SDL_Texture* t = nullptr;
    if (SDL_Texture** found = rings_.Find(key)) {
        t = *found;
    } else {
        const int size = 2 * outer;
        SDL_Surface* s =
            SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!s) return nullptr;
        // Coverage from the distance of each pixel centre to the circle edges, worked out for
        // one quarter and mirrored into the other three (a pulsing disc makes a ring a frame).
        const auto rowAt = [s](int y) {
            return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        };
        for (int y = 0; y < outer; ++y) {
            Uint32* top = rowAt(y);
            Uint32* bottom = rowAt(size - 1 - y);
            const float dy = static_cast<float>(y) + 0.5f - static_cast<float>(outer);
            for (int x = 0; x < outer; ++x) {
                const float dx = static_cast<float>(x) + 0.5f - static_cast<float>(outer);
                const float dist = std::sqrt(dx * dx + dy * dy);
                // Falls from 1 to 0 across one pixel around the edge. With outer 4, the pixel at x
                // 0, y 3 is 3.54 from the middle, so it gets 0.96 and alpha 246.
                float cover = std::clamp(static_cast<float>(outer) - dist + 0.5f, 0.f, 1.f);
                if (inner > 0)
                    cover *= std::clamp(dist - static_cast<float>(inner) + 0.5f, 0.f, 1.f);
                // Only alpha carries the coverage and the colour stays white even at alpha 0, so
                // tinting gives soft edges the pure colour.
                const Uint32 pixel = (static_cast<Uint32>(cover * 255.f + 0.5f) << 24) | 0x00FFFFFF;
                top[x] = top[size - 1 - x] = bottom[x] = bottom[size - 1 - x] = pixel;
            }
        }
        t = SDL_CreateTextureFromSurface(renderer_, s);
        SDL_FreeSurface(s);
        if (!t) return nullptr;
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
        rings_.Insert(key, t, static_cast<size_t>(size) * static_cast<size_t>(size) * 4);
    }
    SDL_SetTextureColorMod(t, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(t, color.a);
    return t;
}

}  // namespace platform::sdl
