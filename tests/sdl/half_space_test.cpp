// The word lists and interface texts write Persian half-spaces (U+200C): every font the game
// may draw Persian with must give it no width, and wrapping must keep a half-spaced word whole.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/sdl/TextWrap.h"
#include "platform/text/Shaper.h"

namespace platform::sdl {
namespace {

const std::string kZwnj = "\u200c";

std::string Assets() {
    const char* env = std::getenv("CHARADES_ASSETS");
    return env ? env : "assets";
}

// The Persian-capable faces the game looks for, in the assets first and then in Debian's folders.
std::vector<std::string> PersianFonts() {
    std::vector<std::string> found;
    for (const std::string& name :
         {std::string("NotoSansArabic-Regular.ttf"), std::string("NotoSansArabic-Bold.ttf"),
          std::string("DejaVuSans.ttf"), std::string("DejaVuSans-Bold.ttf")})
        for (const std::string& dir :
             {Assets() + "/fonts", std::string("/usr/share/fonts/truetype/noto"),
              std::string("/usr/share/fonts/truetype/dejavu")}) {
            const std::string path = dir + "/" + name;
            if (std::filesystem::is_regular_file(path)) {
                found.push_back(path);
                break;
            }
        }
    return found;
}

int Width(TTF_Font* font, const std::string& text) {
    int w = 0, h = 0;
    TTF_SizeUTF8(font, text.c_str(), &w, &h);
    return w;
}

TEST(HalfSpace, EveryPersianFontDrawsItWithNoWidth) {
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    const std::vector<std::string> fonts = PersianFonts();
    if (fonts.empty()) GTEST_SKIP() << "no Persian font installed";
    // A missing glyph would draw a box, wider than the space a player would see instead.
    const std::string halfSpaced = Shaper::ToDisplay("کلمه" + kZwnj + "ها");
    const std::string spaced = Shaper::ToDisplay("کلمه ها");
    for (const std::string& file : fonts) {
        TTF_Font* font = TTF_OpenFont(file.c_str(), 64);
        ASSERT_NE(font, nullptr) << file << ": " << TTF_GetError();
        EXPECT_EQ(Width(font, kZwnj), 0) << file;
        EXPECT_LT(Width(font, halfSpaced), Width(font, spaced)) << file;
        TTF_CloseFont(font);
    }
    TTF_Quit();
}

TEST(HalfSpace, WrappingKeepsAHalfSpacedWordWhole) {
    const std::string text =
        Shaper::ToDisplay("پوست کندن سیب" + kZwnj + "زمینی سرخ" + kZwnj + "کرده");
    // Every character counts one: the narrowest width that holds the longest word.
    const auto measure = [](const std::string& s) {
        return static_cast<float>(Utf8ToUtf32(s).size());
    };
    for (float width : {9.f, 12.f, 20.f}) {
        const std::vector<std::string> lines = WrapText(text, width, measure);
        std::string joined;
        for (const std::string& line : lines) {
            EXPECT_NE(line.rfind(kZwnj, 0), 0u) << "a line starts with a half-space";
            EXPECT_FALSE(line.size() >= kZwnj.size() &&
                         line.compare(line.size() - kZwnj.size(), kZwnj.size(), kZwnj) == 0)
                << "a line ends with a half-space";
            joined += line;
        }
        EXPECT_EQ(Utf8ToUtf32(joined).size() + lines.size() - 1, Utf8ToUtf32(text).size())
            << "only spaces become line breaks at width " << width;
    }
}

}  // namespace
}  // namespace platform::sdl
