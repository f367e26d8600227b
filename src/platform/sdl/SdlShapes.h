#pragma once
#include <SDL.h>

#include <cmath>
#include <compare>
#include <cstdint>
#include <vector>

#include "platform/sdl/ByteCappedCache.h"
#include "platform/ui/Geometry.h"

namespace platform::sdl {

// The output pixel a coordinate in pixels rounds to, halves up on either side of the canvas's
// left and top edges alike, so something moved by whole pixels lands on the same pixels moved.
inline int RoundPixel(float v) { return static_cast<int>(std::floor(v + 0.5f)); }

// Flat shapes in canvas units: rounded rectangles, rounded outlines and discs, anti-aliased.
// Corners come from a white ring per pixel radius, tinted to each colour by modulation (one ring
// serves every colour), and the straight parts are plain fills, so a big panel costs what a
// rectangle costs. A ring is kept as pieces: what it covers whole is filled, what it leaves
// clear is skipped, and only its soft edge is blended from a small texture of those pixels, so
// a big disc costs little more than its fill and a ring costs bytes in proportion to its edge,
// not its area (the pulsing disc of the 3-2-1 keeps every radius of its beat). The rings are
// kept up to a cap in bytes. Everything is snapped to whole output pixels so the pieces meet
// without seams.
class SdlShapes {
  public:
    static constexpr size_t kRingBytes = 8u << 20;
    explicit SdlShapes(SDL_Renderer* renderer)
        : renderer_(renderer), rings_(kRingBytes, [](RingArt& art) {
              if (art.texture) SDL_DestroyTexture(art.texture);
          }) {
        SDL_RendererInfo info{};
        truncates_ =
            SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    }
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
    // (canvas units, cut to the clip), for the renderer to tell what a change covers.
    void SetMeasuring(bool on) { measuring_ = on; }
    bool Measuring() const { return measuring_; }
    // The clip the renderer has set (canvas units): what lies outside is not even asked for.
    void SetClip(const SDL_Rect* clip);
    void AddMeasured(const SDL_FRect& r);
    // The box since the last call, and a fresh one.
    Rect TakeMeasured();
    size_t Bytes() const { return rings_.Bytes(); }
    size_t Rings() const { return rings_.Size(); }
    // Rings made so far.
    size_t RingsMade() const { return ringsMade_; }

    // The canvas rectangle that covers exactly these output pixels.
    SDL_FRect FromPixels(int x, int y, int w, int h) const;
    // A canvas rectangle rounded to whole output pixels.
    SDL_FRect Snap(const Rect& r) const;

  private:
    struct PixelBox {
        int x0, y0, x1, y1;
    };
    PixelBox ToPixels(const Rect& r) const;
    float Inside(int v) const;
    void FillPixels(int x, int y, int w, int h);
    bool OutsideClip(const SDL_FRect& r) const;
    // A part of one corner (the top left; the others mirror it), in pixels from the ring's
    // corner. Soft parts come from the ring's texture at (tx, ty) for each corner in turn.
    struct Piece {
        int x, y, w, h;
        bool solid;        // wholly covered: a fill
        int tx[4], ty[4];  // top left, top right, bottom left, bottom right
    };
    struct RingArt {
        SDL_Texture* texture = nullptr;  // the soft parts, white, their cover in alpha
        std::vector<Piece> pieces;
        size_t bytes = 0;
    };
    RingArt MakeRing(int outer, int inner);
    void Corners(const RingArt& ring, int radius, const PixelBox& b, Color color);
    void SetColor(Color c);
    // White ring of outer radius `outer` and inner radius `inner` (0 = a disc), 2*outer square,
    // tinted to `color`.
    const RingArt* Ring(int outer, int inner, Color color);

    void Emit(SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect& dst);

    SDL_Renderer* renderer_;
    bool truncates_ = false;  // the software renderer's conversion to whole pixels
    float scale_ = 1;
    size_t ringsMade_ = 0;
    bool measuring_ = false;
    bool clipOn_ = false;
    SDL_FRect clip_{};
    bool any_ = false;
    float x0_ = 0, y0_ = 0, x1_ = 0, y1_ = 0;
    struct RingKey {
        int outer, inner;
        auto operator<=>(const RingKey&) const = default;
    };
    ByteCappedCache<RingKey, RingArt> rings_;
};

}  // namespace platform::sdl
