#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/sdl/SdlApp.h"
#include "platform/sdl/SdlShapes.h"

namespace {

using platform::Color;
using platform::Rect;
using platform::sdl::SdlShapes;

constexpr int kSide = 1000;

// A white ring of the radii as one whole texture, its cover in alpha: the plain way to draw a
// disc or a round outline, which the shapes' pieces must match pixel for pixel.
SDL_Texture* WholeRing(SDL_Renderer* r, int outer, int inner) {
    const int size = 2 * outer;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < size; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        // The corner's pixel this one mirrors.
        const int cy = y < outer ? y : size - 1 - y;
        for (int x = 0; x < size; ++x) {
            const int cx = x < outer ? x : size - 1 - x;
            const float dx = static_cast<float>(cx) + 0.5f - static_cast<float>(outer);
            const float dy = static_cast<float>(cy) + 0.5f - static_cast<float>(outer);
            const float dist = std::sqrt(dx * dx + dy * dy);
            float c = std::clamp(static_cast<float>(outer) - dist + 0.5f, 0.f, 1.f);
            if (inner > 0) c *= std::clamp(dist - static_cast<float>(inner) + 0.5f, 0.f, 1.f);
            row[x] = (static_cast<Uint32>(c * 255.f + 0.5f) << 24) | 0x00FFFFFF;
        }
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
    SDL_FreeSurface(s);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

// Stripes of colours under everything, so a blend that differs shows.
void Stripes(SDL_Renderer* r) {
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    for (int x = 0; x < kSide; x += 7) {
        SDL_SetRenderDrawColor(r, static_cast<Uint8>(x * 37), static_cast<Uint8>(x * 11),
                               static_cast<Uint8>(255 - x / 4), 255);
        const SDL_Rect band{x, 0, 7, kSide};
        SDL_RenderFillRect(r, &band);
    }
}

std::vector<Uint32> Pixels(SDL_Renderer* r) {
    std::vector<Uint32> out(static_cast<size_t>(kSide) * kSide);
    SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(), kSide * 4);
    return out;
}

// Discs and round outlines of every size the game draws, from a confetti piece's corner to the
// halo of the round announcement, opaque and see-through: filled, skipped and blended pieces
// together give what one blend of the whole ring gives.
TEST(RingPieces, DrawWhatTheWholeRingDraws) {
    platform::sdl::SdlApp::UseHeadlessDrivers();
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("rings", 0, 0, 64, 64, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    ASSERT_NE(r, nullptr) << SDL_GetError();
    SDL_Texture* target =
        SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kSide, kSide);
    ASSERT_NE(target, nullptr);
    SDL_SetRenderTarget(r, target);
    SdlShapes shapes(r);

    struct Case {
        int outer, line;  // line 0: a disc
        Color color;
    };
    const std::vector<Case> cases = {
        {1, 0, {250, 200, 60, 255}},    {3, 0, {60, 200, 90, 235}},
        {24, 0, {255, 72, 72, 255}},    {60, 6, {250, 200, 60, 255}},
        {70, 8, {72, 186, 255, 115}},   {140, 0, {47, 42, 108, 115}},
        {340, 14, {255, 200, 61, 255}}, {425, 0, {255, 107, 107, 255}},
        {460, 10, {20, 20, 20, 200}},
    };
    for (const Case& c : cases) {
        const int inner = c.line > 0 ? c.outer - c.line : 0;
        const int x = 37, y = 41;
        Stripes(r);
        SDL_Texture* whole = WholeRing(r, c.outer, inner);
        SDL_SetTextureColorMod(whole, c.color.r, c.color.g, c.color.b);
        SDL_SetTextureAlphaMod(whole, c.color.a);
        const SDL_Rect at{x, y, 2 * c.outer, 2 * c.outer};
        SDL_RenderCopy(r, whole, nullptr, &at);
        SDL_DestroyTexture(whole);
        const std::vector<Uint32> expected = Pixels(r);

        Stripes(r);
        const float outer = static_cast<float>(c.outer);
        if (c.line > 0)
            shapes.Outline({static_cast<float>(x), static_cast<float>(y), 2 * outer, 2 * outer},
                           outer, static_cast<float>(c.line), c.color);
        else
            shapes.Disc({x + outer, y + outer}, outer, c.color);
        const std::vector<Uint32> got = Pixels(r);
        int differing = 0;
        for (size_t i = 0; i < got.size(); ++i) differing += got[i] != expected[i];
        EXPECT_EQ(differing, 0) << "radius " << c.outer << " line " << c.line << " alpha "
                                << int{c.color.a};
    }
    // The pieces of a big disc are kept in a fraction of the bytes of its whole ring.
    EXPECT_LT(shapes.Bytes(), size_t{4} * 920 * 920 * 4 / 8);
    SDL_DestroyTexture(target);
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(window);
    SDL_Quit();
}

}  // namespace
