#include "platform/sdl/SdlPagePictures.h"

#include <algorithm>

namespace platform::sdl {

SdlPagePictures::Picture* SdlPagePictures::Get(const void* list, int page, int w, int h) {
    const auto key = std::make_pair(list, page);
    if (Picture* p = pictures_.Find(key); p && p->w == w && p->h == h) return p;
    // A page of another size is made again (the window changed); its old one goes first.
    if (pictures_.Find(key)) Clear();
    const size_t bytes = static_cast<size_t>(w) * static_cast<size_t>(h) * 4;
    if (bytes > kBytes) return nullptr;
    // The page that would go to make room lends its texture: a page is as big as another.
    SDL_Texture* texture = nullptr;
    if (Picture old; pictures_.TakeOldest(bytes, old)) {
        if (old.w == w && old.h == h)
            texture = old.texture;
        else
            SDL_DestroyTexture(old.texture);
    }
    // The window's own format copies fastest.
    const Uint32 format = SDL_GetWindowPixelFormat(SDL_RenderGetWindow(renderer_));
    if (!texture) texture = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!texture)
        texture =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    if (std::find(lists_.begin(), lists_.end(), list) == lists_.end()) lists_.push_back(list);
    return &pictures_.Insert(key, {texture, w, h, {}}, bytes);
}

void SdlPagePictures::KeepWhileShown(const std::vector<const void*>& shown) {
    for (const void* list : lists_)
        if (std::find(shown.begin(), shown.end(), list) == shown.end()) {
            Clear();
            return;
        }
}

}  // namespace platform::sdl
