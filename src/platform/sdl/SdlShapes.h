#pragma once
#include <SDL.h>

#include <compare>
#include <cstdint>

#include "platform/sdl/ByteCappedCache.h"

#include "platform/ui/Geometry.h"

namespace platform::sdl {

// Flat shapes in canvas units: rounded rectangles, rounded outlines and discs, anti-aliased.
// Corners come from a white ring texture per pixel radius, tinted to each colour by modulation
// (one texture serves every colour), and the straight parts are plain fills, so a big panel
// costs what a rectangle costs. The rings are kept up to a cap in bytes: a pulsing disc makes a
// new radius every frame. Everything is snapped to whole output pixels so the pieces meet
// without seams.
class SdlShapes {
  public:
    static constexpr size_t kRingBytes = 8u << 20;
    explicit SdlShapes(SDL_Renderer* renderer)
        : renderer_(renderer), rings_(kRingBytes, [](SDL_Texture*& t) { SDL_DestroyTexture(t); }) {}
    ~SdlShapes() = default;
    SdlShapes(const SdlShapes&) = delete;
    SdlShapes& operator=(const SdlShapes&) = delete;

    // Output pixels per canvas unit of the current target.
    void SetPixelScale(float scale) { scale_ = scale; }
    float PixelScale() const { return scale_; }

    void Fill(const Rect& r, float radius, Color color);
    // A border of `width` inside the rectangle.
    void Outline(const Rect& r, float radius, float width, Color color);
    void Disc(Vec2 centre, float radius, Color color);
    void BeginFrame() { rings_.BeginFrame(); }
    // While measuring nothing is drawn: every rectangle that would be touched is added to a box
    // (canvas units, cut to the clip set here), for the renderer to tell what a change covers.
    void SetMeasuring(bool on) { measuring_ = on; }
    bool Measuring() const { return measuring_; }
    void SetMeasureClip(const SDL_Rect* clip);
    void AddMeasured(const SDL_FRect& r);
    // The box since the last call, and a fresh one.
    Rect TakeMeasured();
    size_t Bytes() const { return rings_.Bytes(); }

    // The canvas rectangle that covers exactly these output pixels.
    SDL_FRect FromPixels(int x, int y, int w, int h) const;
    // A canvas rectangle rounded to whole output pixels.
    SDL_FRect Snap(const Rect& r) const;

  private:
    struct PixelBox {
        int x0, y0, x1, y1;
    };
    PixelBox ToPixels(const Rect& r) const;
    void FillPixels(int x, int y, int w, int h);
    void Corners(SDL_Texture* ring, int radius, const PixelBox& b);
    void SetColor(Color c);
    // White ring of outer radius `outer` and inner radius `inner` (0 = a disc), 2*outer square,
    // tinted to `color`.
    SDL_Texture* Ring(int outer, int inner, Color color);

    void Emit(SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect& dst);

    SDL_Renderer* renderer_;
    float scale_ = 1;
    bool measuring_ = false;
    bool clipOn_ = false;
    SDL_FRect clip_{};
    bool any_ = false;
    float x0_ = 0, y0_ = 0, x1_ = 0, y1_ = 0;
    struct RingKey {
        int outer, inner;
        auto operator<=>(const RingKey&) const = default;
    };
    ByteCappedCache<RingKey, SDL_Texture*> rings_;
};

}  // namespace platform::sdl
