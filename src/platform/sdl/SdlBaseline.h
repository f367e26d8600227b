#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

namespace platform::sdl {

// The least a frame or a start-up can cost: bare SDL on the same kind of window and renderer as
// the game's, for the benchmarks to hold the game against.
class SdlBaseline {
  public:
    SdlBaseline() = default;
    ~SdlBaseline() { Close(); }
    SdlBaseline(const SdlBaseline&) = delete;
    SdlBaseline& operator=(const SdlBaseline&) = delete;

    // SDL, the window, the renderer and the game's font; false on failure.
    bool Open();
    // Polls events, clears and presents.
    void Frame();
    // Polls events, copies a window-sized picture over the window and presents: what showing a
    // kept picture costs at the least.
    void CopyFrame();
    void Close();

  private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    TTF_Font* font_ = nullptr;
    SDL_Texture* picture_ = nullptr;
    bool started_ = false;
};

}  // namespace platform::sdl
