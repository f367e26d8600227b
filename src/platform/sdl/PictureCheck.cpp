/*
 * Tells a picture with visible content from a blank one by comparing its pixels with the first,
 * and words the result for a log line. The file check loads the PNG again, compares its size and
 * hands the pixels to the same test. The caller keeps its surface; each function frees only the
 * one it made.
 */
#include "platform/sdl/PictureCheck.h"

#include <SDL_image.h>

#include <cstdlib>

namespace platform::sdl {

namespace {
// The comparison is strict: against a first pixel with red 100, red 148 still counts as the same
// and 149 shows.
constexpr int kClearDifference = 48;
}

std::string BlankPictureProblem(SDL_Surface* picture) {
    if (!picture || picture->w <= 0 || picture->h <= 0) return "it has no pixels";
    // A copy in one known 32-bit format, so that shifts of 16, 8 and 0 give red, green and blue
    // whatever the source used.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return std::string("its pixels could not be read: ") + SDL_GetError();
    const auto* base = static_cast<const Uint8*>(argb->pixels);
    const Uint32 first = *reinterpret_cast<const Uint32*>(base);
    const auto channel = [](Uint32 c, int shift) { return static_cast<int>((c >> shift) & 0xFF); };
    bool shows = false;
    for (int y = 0; y < argb->h && !shows; ++y) {
        // The pitch counts bytes and may be more than four times the width, so rows are stepped on
        // the byte pointer.
        const auto* row = reinterpret_cast<const Uint32*>(base + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x) {
            const Uint32 c = row[x];
            // The mask drops alpha: pixels that differ only in transparency count as equal.
            if ((c & 0xFFFFFF) == (first & 0xFFFFFF)) continue;
            if (std::abs(channel(c, 16) - channel(first, 16)) > kClearDifference ||
                std::abs(channel(c, 8) - channel(first, 8)) > kClearDifference ||
                std::abs(channel(c, 0) - channel(first, 0)) > kClearDifference) {
                shows = true;
                break;
            }
        }
    }
    // Copied out because the message needs them after the surface is freed.
    const int w = argb->w, h = argb->h;
    SDL_FreeSurface(argb);
    if (shows) return {};
    return "it is all one colour (" + std::to_string(channel(first, 16)) + ", " +
           std::to_string(channel(first, 8)) + ", " + std::to_string(channel(first, 0)) + ") at " +
           std::to_string(w) + "x" + std::to_string(h);
}

std::string PngFileProblem(const std::string& file, int w, int h) {
    SDL_Surface* read = IMG_Load(file.c_str());
    if (!read) return std::string("it cannot be read back: ") + IMG_GetError();
    std::string problem;
    if (read->w != w || read->h != h)
        problem = "it reads back as " + std::to_string(read->w) + "x" + std::to_string(read->h) +
                  " instead of " + std::to_string(w) + "x" + std::to_string(h);
    else
        problem = BlankPictureProblem(read);
    SDL_FreeSurface(read);
    return problem;
}

}  // namespace platform::sdl
