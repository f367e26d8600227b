#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// Pictures the game makes while it runs (a QR code), shown by an Image like any other picture
// through a path of their own. The latest few are kept; the renderer reads them before the
// shipped resources.
struct MadePicture {
    int width = 0, height = 0;
    // ARGB, row by row.
    std::vector<uint32_t> pixels;
};

namespace MadePictures {
inline constexpr size_t kKept = 4;
inline constexpr const char* kPrefix = "made/";
// Keeps the picture under `path` (which starts with kPrefix), replacing one of the same path.
void Put(const std::string& path, MadePicture picture);
// Null when there is none (or it is no longer kept).
const MadePicture* Find(const std::string& path);
}  // namespace MadePictures

}  // namespace platform
