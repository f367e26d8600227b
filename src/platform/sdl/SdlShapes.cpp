#include "platform/sdl/SdlShapes.h"

#include <algorithm>
#include <cmath>

namespace platform::sdl {

namespace {
// Keeps a coordinate safely inside its pixel when the renderer converts back to whole pixels.
constexpr float kInside = 0.02f;
}  // namespace

// The software renderer truncates towards zero, so left of the canvas's edge the nudge goes the
// other way there; a GPU samples at pixel centres, where one nudge suits every place.
float SdlShapes::Inside(int v) const {
    return static_cast<float>(v) + (v < 0 && truncates_ ? -kInside : kInside);
}

SdlShapes::PixelBox SdlShapes::ToPixels(const Rect& r) const {
    return {RoundPixel(r.x * scale_), RoundPixel(r.y * scale_), RoundPixel((r.x + r.w) * scale_),
            RoundPixel((r.y + r.h) * scale_)};
}

SDL_FRect SdlShapes::FromPixels(int x, int y, int w, int h) const {
    return {Inside(x) / scale_, Inside(y) / scale_, Inside(w) / scale_, Inside(h) / scale_};
}

SDL_FRect SdlShapes::Snap(const Rect& r) const {
    const PixelBox b = ToPixels(r);
    return FromPixels(b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0);
}

void SdlShapes::SetClip(const SDL_Rect* clip) {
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

bool SdlShapes::OutsideClip(const SDL_FRect& r) const {
    return clipOn_ && (r.x >= clip_.x + clip_.w || r.y >= clip_.y + clip_.h ||
                       r.x + r.w <= clip_.x || r.y + r.h <= clip_.y);
}

void SdlShapes::Emit(SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect& dst) {
    if (OutsideClip(dst)) return;  // a big disc drawn again in a small box is mostly outside it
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
    // Cut at the canvas's top and left: the renderer turns a negative coordinate into whole
    // pixels towards zero, a pixel off from the pieces beside it.
    if (x < 0) w += x, x = 0;
    if (y < 0) h += y, y = 0;
    if (w <= 0 || h <= 0) return;
    const SDL_FRect f = FromPixels(x, y, w, h);
    if (OutsideClip(f)) return;
    if (measuring_)
        AddMeasured(f);
    else
        SDL_RenderFillRectF(renderer_, &f);
}

void SdlShapes::Corners(const RingArt& ring, int rad, const PixelBox& b, Color color) {
    // A wholly covered pixel blended from the ring is the colour's own fill: the colour itself
    // when opaque, and the same sum as the blended fill when not.
    (void)color;
    // A corner wholly outside the clip is skipped whole: a region drawn again beside a big disc
    // would otherwise ask about every piece of it.
    bool corner[4];
    for (int i = 0; i < 4; ++i) {
        const int x = i == 1 || i == 3 ? b.x1 - rad : b.x0, y = i >= 2 ? b.y1 - rad : b.y0;
        corner[i] = !OutsideClip(FromPixels(x, y, rad, rad));
    }
    for (const Piece& p : ring.pieces) {
        const int xs[4] = {b.x0 + p.x, b.x1 - p.x - p.w, b.x0 + p.x, b.x1 - p.x - p.w};
        const int ys[4] = {b.y0 + p.y, b.y0 + p.y, b.y1 - p.y - p.h, b.y1 - p.y - p.h};
        for (int i = 0; i < 4; ++i) {
            if (!corner[i]) continue;
            if (p.solid) {
                FillPixels(xs[i], ys[i], p.w, p.h);
            } else {
                SDL_Rect src{p.tx[i], p.ty[i], p.w, p.h};
                SDL_Rect dst{xs[i], ys[i], p.w, p.h};
                if (dst.x < 0) src.x -= dst.x, src.w += dst.x, dst.w += dst.x, dst.x = 0;
                if (dst.y < 0) src.y -= dst.y, src.h += dst.y, dst.h += dst.y, dst.y = 0;
                if (dst.w > 0 && dst.h > 0)
                    Emit(ring.texture, &src, FromPixels(dst.x, dst.y, dst.w, dst.h));
            }
        }
    }
}

void SdlShapes::Fill(const Rect& r, float radius, Color color) {
    if (color.a == 0) return;
    const PixelBox b = ToPixels(r);
    const int w = b.x1 - b.x0, h = b.y1 - b.y0;
    if (w <= 0 || h <= 0) return;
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
    FillPixels(b.x0 + rad, b.y0, w - 2 * rad, h);
    FillPixels(b.x0, b.y0 + rad, rad, h - 2 * rad);
    FillPixels(b.x1 - rad, b.y0 + rad, rad, h - 2 * rad);
    if (const RingArt* ring = Ring(rad, 0, color)) Corners(*ring, rad, b, color);
}

void SdlShapes::Outline(const Rect& r, float radius, float width, Color color) {
    if (color.a == 0 || width <= 0) return;
    const PixelBox b = ToPixels(r);
    const int w = b.x1 - b.x0, h = b.y1 - b.y0;
    if (w <= 0 || h <= 0) return;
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
    rad = std::max(rad, line);
    if (measuring_) {
        FillPixels(b.x0, b.y0, w, h);
        return;
    }
    FillPixels(b.x0 + rad, b.y0, w - 2 * rad, line);
    FillPixels(b.x0 + rad, b.y1 - line, w - 2 * rad, line);
    FillPixels(b.x0, b.y0 + rad, line, h - 2 * rad);
    FillPixels(b.x1 - line, b.y0 + rad, line, h - 2 * rad);
    if (const RingArt* ring = Ring(rad, rad - line, color)) Corners(*ring, rad, b, color);
}

void SdlShapes::Disc(Vec2 centre, float radius, Color color) {
    if (color.a == 0) return;
    const int rad = static_cast<int>(std::lround(radius * scale_));
    if (rad <= 0) return;
    const int x = RoundPixel(centre.x * scale_) - rad;
    const int y = RoundPixel(centre.y * scale_) - rad;
    const SDL_FRect dst = FromPixels(x, y, 2 * rad, 2 * rad);
    if (measuring_) {
        AddMeasured(dst);
        return;
    }
    if (const RingArt* ring = Ring(rad, 0, color)) {
        SetColor(color);
        Corners(*ring, rad, {x, y, x + 2 * rad, y + 2 * rad}, color);
    }
}

const SdlShapes::RingArt* SdlShapes::Ring(int outer, int inner, Color color) {
    const RingKey key{outer, inner};
    RingArt* art = rings_.Find(key);
    if (!art) {
        RingArt made = MakeRing(outer, inner);
        if (!made.texture && !made.pieces.empty()) return nullptr;
        ++ringsMade_;
        const size_t bytes = made.bytes + made.pieces.size() * sizeof(Piece);
        art = &rings_.Insert(key, std::move(made), bytes);
    }
    if (art->texture) {
        SDL_SetTextureColorMod(art->texture, color.r, color.g, color.b);
        SDL_SetTextureAlphaMod(art->texture, color.a);
    }
    return art;
}

SdlShapes::RingArt SdlShapes::MakeRing(int outer, int inner) {
    RingArt art;
    // Cover of the top left corner, from the distance of each pixel centre to the circle edges;
    // the other corners mirror it.
    const int r = outer;
    std::vector<Uint8> cover(static_cast<size_t>(r) * static_cast<size_t>(r));
    // Only pixels near an edge need the distance itself: well outside the outer circle (or
    // inside the inner) a pixel is clear, between them wholly covered.
    const float o = static_cast<float>(outer), in = static_cast<float>(inner);
    const float clearOut = (o + 0.6f) * (o + 0.6f), fullOut = (o - 0.6f) * (o - 0.6f);
    const float clearIn = inner > 0 ? std::max(0.f, in - 0.6f) * std::max(0.f, in - 0.6f) : -1;
    const float fullIn = inner > 0 ? (in + 0.6f) * (in + 0.6f) : -1;
    for (int y = 0; y < r; ++y) {
        const float dy = static_cast<float>(y) + 0.5f - static_cast<float>(outer);
        for (int x = 0; x < r; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - static_cast<float>(outer);
            const float d2 = dx * dx + dy * dy;
            Uint8& out = cover[static_cast<size_t>(y) * r + x];
            if (d2 >= clearOut || d2 <= clearIn) {
                out = 0;
                continue;
            }
            if (d2 <= fullOut && d2 >= fullIn) {
                out = 255;
                continue;
            }
            const float dist = std::sqrt(d2);
            float c = std::clamp(static_cast<float>(outer) - dist + 0.5f, 0.f, 1.f);
            if (inner > 0) c *= std::clamp(dist - static_cast<float>(inner) + 0.5f, 0.f, 1.f);
            out = static_cast<Uint8>(c * 255.f + 0.5f);
        }
    }
    const auto at = [&](int x, int y) { return cover[static_cast<size_t>(y) * r + x]; };

    // Bands of rows, each cut into runs of columns wholly covered (filled), wholly clear
    // (skipped) and soft (blended). Short runs join the soft ones around them: a call costs more
    // than a few pixels.
    constexpr int kShortest = 6;
    enum Kind : uint8_t { CLEAR, SOLID, SOFT };
    std::vector<Kind> column(static_cast<size_t>(r));
    const auto cut = [&](int band) {
        std::vector<Piece> pieces;
        for (int y0 = 0; y0 < r; y0 += band) {
            const int h = std::min(band, r - y0);
            for (int x = 0; x < r; ++x) {
                bool all = true, none = true;
                for (int y = y0; y < y0 + h; ++y) {
                    all = all && at(x, y) == 255;
                    none = none && at(x, y) == 0;
                }
                column[x] = all ? SOLID : none ? CLEAR : SOFT;
            }
            struct Run {
                int x0, x1;
                Kind kind;
            };
            std::vector<Run> runs;
            for (int x = 0; x < r; ++x) {
                if (!runs.empty() && runs.back().kind == column[x])
                    runs.back().x1 = x + 1;
                else
                    runs.push_back({x, x + 1, column[x]});
            }
            for (size_t i = 0; i < runs.size(); ++i) {
                const bool between = i > 0 && i + 1 < runs.size() && runs[i - 1].kind == SOFT &&
                                     runs[i + 1].kind == SOFT;
                if (runs[i].x1 - runs[i].x0 < kShortest &&
                    (runs[i].kind == SOLID || (runs[i].kind == CLEAR && between)))
                    runs[i].kind = SOFT;
            }
            for (size_t i = 0; i < runs.size(); ++i) {
                if (runs[i].kind == CLEAR) continue;
                Run run = runs[i];
                while (i + 1 < runs.size() && runs[i + 1].kind == run.kind) run.x1 = runs[++i].x1;
                Piece p{run.x0, y0, run.x1 - run.x0, h, run.kind == SOLID, {}, {}};
                // A fill as wide as the one above it continues it.
                if (p.solid && !pieces.empty()) {
                    Piece& last = pieces.back();
                    if (last.solid && last.x == p.x && last.w == p.w && last.y + last.h == p.y) {
                        last.h += p.h;
                        continue;
                    }
                }
                pieces.push_back(p);
            }
        }
        return pieces;
    };
    // For a panel's corner, the band height that costs least to draw, by what each part costs
    // the software renderer in filled pixels: a call about 190, a pixel blended from a tinted
    // texture about 5. Taller bands mean fewer calls but wider soft runs; the pieces cover the
    // same pixels either way. A big disc keeps its fixed bands: trying each height there costs
    // more, when a pulse step makes it, than the frames it is drawn in win back.
    constexpr double kCall = 190, kBlended = 5;
    constexpr int kTriedUpTo = 96;
    double best = 0;
    if (r > kTriedUpTo) art.pieces = cut(std::clamp(r / 48, 1, 8));
    for (const int band : {1, 2, 3, 4, 6, 8, 12, 16}) {
        if (band > r || r > kTriedUpTo) break;
        std::vector<Piece> pieces = cut(band);
        double cost = 0;
        for (const Piece& p : pieces)
            cost += kCall + static_cast<double>(p.w) * p.h * (p.solid ? 1 : kBlended);
        if (art.pieces.empty() || cost < best) {
            best = cost;
            art.pieces = std::move(pieces);
        }
    }

    // The soft pieces of the four corners, on shelves of a texture no wider than needed.
    int widest = 1;
    for (const Piece& p : art.pieces)
        if (!p.solid) widest = std::max(widest, p.w);
    const int sheetW = std::max(widest, std::min(2 * r, 256));
    int x = 0, y = 0, shelf = 0;
    for (Piece& p : art.pieces) {
        if (p.solid) continue;
        for (int i = 0; i < 4; ++i) {
            if (x + p.w > sheetW) {
                x = 0;
                y += shelf;
                shelf = 0;
            }
            p.tx[i] = x;
            p.ty[i] = y;
            x += p.w;
            shelf = std::max(shelf, p.h);
        }
    }
    const int sheetH = y + shelf;
    if (sheetH == 0) return art;
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormat(0, sheetW, sheetH, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return art;
    SDL_FillRect(s, nullptr, 0x00FFFFFF);
    for (const Piece& p : art.pieces) {
        if (p.solid) continue;
        for (int i = 0; i < 4; ++i) {
            const bool right = i == 1 || i == 3, bottom = i >= 2;
            for (int row = 0; row < p.h; ++row) {
                // Rows and columns of the corner read outwards from the mirrored side.
                const int cy = bottom ? p.y + p.h - 1 - row : p.y + row;
                auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) +
                                                      (p.ty[i] + row) * s->pitch) +
                            p.tx[i];
                for (int col = 0; col < p.w; ++col) {
                    const int cx = right ? p.x + p.w - 1 - col : p.x + col;
                    out[col] = (static_cast<Uint32>(at(cx, cy)) << 24) | 0x00FFFFFF;
                }
            }
        }
    }
    art.texture = SDL_CreateTextureFromSurface(renderer_, s);
    SDL_FreeSurface(s);
    if (!art.texture) return art;
    art.bytes = static_cast<size_t>(sheetW) * static_cast<size_t>(sheetH) * 4;
    SDL_SetTextureBlendMode(art.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(art.texture, SDL_ScaleModeNearest);
    return art;
}

}  // namespace platform::sdl
