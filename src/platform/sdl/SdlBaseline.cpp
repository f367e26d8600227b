/*
 * Runs bare SDL frames on the window and renderer that SdlApp creates, as a floor for timings.
 * Open must succeed before Frame or CopyFrame, which use the handles unchecked. An Open that fails
 * halfway keeps what it has made, and Close releases whatever is there.
 */
#include "platform/sdl/SdlBaseline.h"

#include "platform/sdl/SdlApp.h"
#include "platform/sdl/SdlTextCache.h"

namespace platform::sdl {

bool SdlBaseline::Open() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return false;
    started_ = true;
    bool vsync = false;
    if (!SdlApp::CreateWindowAndRenderer(&window_, &renderer_, &vsync)) return false;
    if (TTF_Init() != 0) return false;
    const std::string file = SdlTextCache::FindFontFile(SdlApp::DefaultAssetsDir(), false);
    font_ = file.empty() ? nullptr : TTF_OpenFont(file.c_str(), 48);
    return font_ != nullptr;
}

void SdlBaseline::Frame() {
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
    }
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderPresent(renderer_);
}

void SdlBaseline::CopyFrame() {
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
    }
    // Made on the first call and kept until Close. Nothing is drawn into it, as only the cost of
    // the copy counts.
    if (!picture_) {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        const Uint32 format = SDL_GetWindowPixelFormat(window_);
        picture_ = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!picture_) return;
        SDL_SetTextureBlendMode(picture_, SDL_BLENDMODE_NONE);
    }
    int logicalW = 0, logicalH = 0;
    SDL_RenderGetLogicalSize(renderer_, &logicalW, &logicalH);
    // With the logical size off, the null destination covers the whole output, bars included. The
    // old size is put back afterwards.
    SDL_RenderSetLogicalSize(renderer_, 0, 0);
    SDL_RenderCopy(renderer_, picture_, nullptr, nullptr);
    SDL_RenderSetLogicalSize(renderer_, logicalW, logicalH);
    SDL_RenderPresent(renderer_);
}

// Handles are nulled once released, so the destructor can run this again after an explicit Close.
void SdlBaseline::Close() {
    if (picture_) SDL_DestroyTexture(picture_);
    picture_ = nullptr;
    if (font_) TTF_CloseFont(font_);
    font_ = nullptr;
    if (TTF_WasInit()) TTF_Quit();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    renderer_ = nullptr;
    window_ = nullptr;
    if (started_) SDL_Quit();
    started_ = false;
}

}  // namespace platform::sdl
