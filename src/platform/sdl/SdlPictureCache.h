#pragma once
#include <SDL.h>

#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/sdl/ByteCappedCache.h"
#include "platform/storage/Resources.h"

namespace platform::sdl {

// Pictures by resource path, read from "<path>.png" when first drawn and handed out resampled
// to the pixel size they are drawn at: a careful downscale looks better than the renderer's
// per-frame bilinear one and costs nothing per frame afterwards. A tilted picture is drawn from
// a copy turned once per angle (to a tenth of a degree), which the software renderer would
// otherwise turn again every frame. Decoded files, sized and turned copies are each kept up to
// a cap in bytes. A picture that cannot be loaded is logged once and then draws nothing.
// Given a folder, the first screen's pictures are also kept there at the size they were drawn,
// beside a hash of the file they came from: the next start draws its first frame from those
// copies instead of decoding every file at full size.
class SdlPictureCache {
  public:
    static constexpr size_t kSourceBytes = 8u << 20;
    static constexpr size_t kSizedBytes = 16u << 20;
    static constexpr size_t kTurnedBytes = 4u << 20;

    SdlPictureCache(SDL_Renderer* renderer, const IResources& resources);
    ~SdlPictureCache();
    SdlPictureCache(const SdlPictureCache&) = delete;
    SdlPictureCache& operator=(const SdlPictureCache&) = delete;

    // Natural size in pixels, from the file's header until it is decoded; false when the
    // picture is missing or known to be unreadable.
    bool Size(const std::string& path, int* w, int* h);
    // Decodes the picture now unless it is kept already; false when missing or unreadable.
    bool Decode(const std::string& path);
    // Decodes the pictures not kept yet side by side, on a few threads (one in a browser):
    // the first frame's pictures, which would otherwise be decoded one after another.
    void DecodeTogether(const std::vector<std::string>& paths);
    // The picture as a texture of exactly w x h pixels; null when it is missing.
    SDL_Texture* Get(const std::string& path, int w, int h);
    // The w x h picture turned clockwise by `degrees` (mirrored first when `mirrored`), on a
    // clear texture of its bounds, whose size goes to *outW x *outH; null when missing.
    SDL_Texture* GetTurned(const std::string& path, int w, int h, double degrees, bool mirrored,
                           int* outW, int* outH);

    // The folder for drawn copies of the first screen's pictures (native builds only).
    void KeepDrawnCopiesIn(std::string folder);

    void BeginFrame();
    size_t Bytes() const { return sources_.Bytes() + sized_.Bytes() + turned_.Bytes(); }

  private:
    static constexpr size_t kMostHelpers = 3;
    SDL_Surface* Source(const std::string& path);
    // A decoded copy of a file, 32 bits a pixel with alpha in the top byte (ARGB, or RGBA bytes
    // as PNG decodes them); the caller owns it. Null with the reason in *error. Safe on any
    // thread.
    static SDL_Surface* Load(const std::string& file, std::string* error);
    // Keeps a decoded source (or logs why there is none); the source, or null.
    SDL_Surface* Keep(const std::string& path, SDL_Surface* source, const std::string& error);
    static bool HeaderSize(const std::string& file, int* w, int* h);
    // A new surface of the picture at w x h (the caller frees it).
    SDL_Surface* Fitted(const std::string& path, int w, int h);

    // The drawn copies kept for `path` put in place of decoding it; false when there are none
    // or they were made from another file.
    bool UseDrawnCopies(const std::string& path, const std::string& file);
    void SaveDrawnCopies();
    std::string DrawnCopiesFile(const std::string& path) const;

    struct Turned {
        SDL_Texture* texture;
        int w, h;
    };
    SDL_Renderer* renderer_;
    const IResources& resources_;
    std::unordered_map<std::string, std::pair<int, int>> natural_;  // {0, 0}: missing
    ByteCappedCache<std::string, SDL_Surface*> sources_;
    ByteCappedCache<std::tuple<std::string, int, int>, SDL_Texture*> sized_;
    ByteCappedCache<std::tuple<std::string, int, int, int, bool>, Turned> turned_;
    std::string copiesFolder_;
    // The first screen's pictures by path, with the hash of their file, while its sizes are
    // being drawn; then those sizes, saved after the frame.
    struct Drawn {
        uint64_t hash;
        std::vector<SDL_Surface*> sizes;
    };
    std::unordered_map<std::string, Drawn> drawing_;
    int framesToSave_ = 0;
};

}  // namespace platform::sdl
