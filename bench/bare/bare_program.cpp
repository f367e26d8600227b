// The yardstick for `charades --frames 1`: the least a program that shows text on an SDL window
// can do. It links SDL2 and SDL2_ttf only, opens the game's window and renderer, opens the
// game's body face, draws and presents one frame and ends.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <string>

#include "platform/sdl/SdlWindow.h"

int main(int, char**) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 1;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    bool vsync = false;
    std::string error;
    if (!platform::sdl::OpenGameWindow(1080, 1920, &window, &renderer, &vsync, &error)) {
        std::fprintf(stderr, "bare program: %s\n", error.c_str());
        return 1;
    }
    if (TTF_Init() != 0) return 1;
    TTF_Font* font = nullptr;
    for (const char* file : {CHARADES_SOURCE_ASSETS "/fonts/DejaVuSans.ttf",
                             "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"})
        if (!font) font = TTF_OpenFont(file, 48);
    if (!font) return 1;
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
    }
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    TTF_CloseFont(font);
    TTF_Quit();
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
