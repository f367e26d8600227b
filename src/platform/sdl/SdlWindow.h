#pragma once
#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace platform::sdl {

// The game's window and renderer, in a header of SDL calls only, so that the bare program the
// start-up benchmark compares with opens exactly the same window without linking the game.
// Portrait, 85% of the display high (or CHARADES_WINDOW=WxH); the software renderer on headless
// drivers, vsync on real displays; the canvas of canvasW x canvasH scaled to it. False with the
// reason in *error on failure.
inline bool OpenGameWindow(int canvasW, int canvasH, SDL_Window** window, SDL_Renderer** renderer,
                           bool* vsync, std::string* error) {
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool headless =
        driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
    if (headless) {
        // Otherwise SDL quietly renders through a software OpenGL, thirty times slower.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    int h = 960;
#ifndef __EMSCRIPTEN__
    // In a browser the page sizes the canvas; SDL follows its CSS size at the pixel ratio.
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0) h = usable.h * 85 / 100;
#endif
    int w = h * 9 / 16;
    // A fixed window size for measuring, e.g. CHARADES_WINDOW=1080x1920 for the full canvas.
    if (const char* size = SDL_getenv("CHARADES_WINDOW")) {
        int fw = 0, fh = 0;
        if (std::sscanf(size, "%dx%d", &fw, &fh) == 2 && fw > 0 && fh > 0 && fw <= 8192 &&
            fh <= 8192) {
            w = fw;
            h = fh;
        }
    }
    *window = SDL_CreateWindow("Charades", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!*window) {
        *error = std::string("window could not be made: ") + SDL_GetError();
        return false;
    }
    *renderer = SDL_CreateRenderer(*window, -1,
                                   headless ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_PRESENTVSYNC);
    if (!*renderer && !headless) *renderer = SDL_CreateRenderer(*window, -1, 0);
    if (!*renderer) {
        *error = std::string("renderer could not be made: ") + SDL_GetError();
        SDL_DestroyWindow(*window);
        *window = nullptr;
        return false;
    }
    SDL_RendererInfo info;
    SDL_GetRendererInfo(*renderer, &info);
    *vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    SDL_RenderSetLogicalSize(*renderer, canvasW, canvasH);
    return true;
}

}  // namespace platform::sdl
