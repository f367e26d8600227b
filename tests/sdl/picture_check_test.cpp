/*
 * Checks the two tests a picture must pass: that it shows more than one clear colour, and that a
 * written PNG reads back at the expected size. Both functions answer with a description of the
 * problem, and an empty string means there is none.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/sdl/PictureCheck.h"

namespace platform::sdl {
namespace {

// A 64x48 picture with four bytes a pixel, freed when it goes out of scope.
struct Surface {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 48, 32, SDL_PIXELFORMAT_ARGB8888);
    ~Surface() { SDL_FreeSurface(s); }
    void Fill(Uint32 argb) { SDL_FillRect(s, nullptr, argb); }
    void Pixel(int x, int y, Uint32 argb) {
        // The row offset is added in bytes, as the pitch is, before the cast lets x count whole
        // pixels.
        reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x] = argb;
    }
};

TEST(PictureCheck, APictureMustShowTwoClearlyDifferentColours) {
    struct Case {
        const char* what;
        // Only blue differs in the second and third cases: 0x40 to 0x70 is 48 steps and too faint,
        // 0x40 to 0xA0 is 96 and enough.
        Uint32 background, spot;
        bool shows;
    } cases[] = {
        {"one colour", 0xFF203040, 0xFF203040, false},
        {"a faint difference", 0xFF203040, 0xFF203070, false},
        {"a single clear pixel in the last corner", 0xFF203040, 0xFF2030A0, true},
        {"alpha alone does not count", 0xFF203040, 0x00203040, false},
    };
    for (const Case& c : cases) {
        Surface pic;
        pic.Fill(c.background);
        // The last pixel of the last row, so a scan that stops early or skips pixels misses it.
        pic.Pixel(63, 47, c.spot);
        const std::string problem = BlankPictureProblem(pic.s);
        EXPECT_EQ(problem.empty(), c.shows) << c.what << ": " << problem;
    }
    Surface plain;
    plain.Fill(0xFF000000);
    EXPECT_NE(BlankPictureProblem(plain.s).find("all one colour (0, 0, 0) at 64x48"),
              std::string::npos);
}

TEST(PictureCheck, WrittenFilesAreReadBackAtTheirSize) {
    const auto dir = std::filesystem::temp_directory_path() / "charades-picture-check";
    std::filesystem::create_directories(dir);
    const std::string good = (dir / "good.png").string(), junk = (dir / "junk.png").string();
    Surface pic;
    pic.Fill(0xFF102030);
    pic.Pixel(5, 5, 0xFFFFFFFF);
    ASSERT_EQ(IMG_SavePNG(pic.s, good.c_str()), 0);
    std::ofstream(junk) << "not a picture";
    EXPECT_EQ(PngFileProblem(good, 64, 48), "");
    // The message must give the size found, not the one asked for.
    EXPECT_NE(PngFileProblem(good, 1080, 1920).find("reads back as 64x48"), std::string::npos);
    EXPECT_NE(PngFileProblem(junk, 64, 48).find("cannot be read back"), std::string::npos);
    EXPECT_NE(PngFileProblem((dir / "missing.png").string(), 64, 48), "");
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace platform::sdl
