#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "localisation/MixedScript.h"
#include "platform/sdl/TextWrap.h"
#include "platform/text/Shaper.h"

namespace platform::sdl {
namespace {

using Lines = std::vector<std::string>;

// Every byte is one unit wide; a measurement costs the length it measures, as real fonts do.
float Width(const std::string& s) { return static_cast<float>(s.size()); }

TEST(TextWrap, FillsLinesFromTheReadingStart) {
    const struct {
        const char* what;
        std::string text;
        float width;
        bool rtl;
        Lines lines;
    } cases[] = {
        {"left to right", "aa bb cc dd", 5, false, {"aa bb", "cc dd"}},
        {"exactly the width", "aa bb", 5, false, {"aa bb"}},
        {"a word wider than the line", "aaaaaaa b", 5, false, {"aaaaaaa", "b"}},
        {"a break always breaks", "aa\nbb", 50, false, {"aa", "bb"}},
        {"no width keeps the paragraph", "aa bb cc", 0, false, {"aa bb cc"}},
        {"right to left: the rightmost words first, no last word alone",
         "\u0633 \u0633\u0633 \u0633",
         7,
         true,
         {"\u0633", "\u0633 \u0633\u0633"}},
        // "Act out the words of <Persian name> without speaking!" in the English interface.
        {"an English sentence naming a Persian topic",
         "Act out \u0633\u0628 now",
         8,
         false,
         {"Act out", "\u0633\u0628 now"}},
        {"a Persian sentence naming a Latin topic",
         "ab \u0633\u0633 \u0633\u0633",
         9,
         true,
         {"\u0633\u0633", "ab \u0633\u0633"}},
        {"a two-word Persian name stays on one line",
         "Act out \u0633\u0628 \u0633\u0628 now",
         14,
         false,
         {"Act out", "\u0633\u0628 \u0633\u0628 now"}},
        {"an English name stays whole in a Persian line",
         "\u0633\u0633\u0633\u0633 ab cd \u0633\u0633\u0633",
         9,
         true,
         {"\u0633\u0633\u0633", "ab cd", "\u0633\u0633\u0633\u0633"}},
        {"a Persian name wider than the line, its pieces in order",
         "Play \u0633\u0628 \u0633\u0633 now",
         5,
         false,
         {"Play", "\u0633\u0633", "\u0633\u0628", "now"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WrapText(c.text, c.width, Width, false, c.rtl), c.lines) << c.what;
}

// Every character counts one.
float Letters(const std::string& s) { return static_cast<float>(Utf8ToUtf32(s).size()); }

// The direction is the interface's, not the one most letters are written in: a Persian sentence
// naming a long Latin title still begins on the right.
TEST(TextWrap, MixedPersianAndLatinLinesKeepReadingOrderAtEveryWidth) {
    for (const std::string& phrase : mixed_script::kPhrases) {
        const std::string shown = Shaper::ToDisplay(phrase);
        for (float width = 2; width <= 45; ++width) {
            for (bool balanced : {false, true})
                EXPECT_EQ(mixed_script::ReadingOrderFault(
                              phrase, WrapText(shown, width, Letters, balanced, true)),
                          "")
                    << phrase << " at " << width;
        }
    }
    using mixed_script::Shown;
    const struct {
        std::string phrase;
        float width;
        Lines lines;  // in reading order
    } cases[] = {
        {"موضوع Star Wars و Harry Potter", 16, {"موضوع Star Wars", "و Harry Potter"}},
        // The title is wider than the line: its pieces follow each other.
        {"کلمه New York را بازی کن", 8, {"کلمه New", "York را", "بازی کن"}},
        {"نوبت Player 2 است", 12, {"نوبت", "Player 2 است"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WrapText(Shaper::ToDisplay(c.phrase), c.width, Letters, false, true),
                  Shown(c.lines))
            << c.phrase;
}

// Measuring each growing line again would take many seconds here.
TEST(TextWrap, AWallOfTextWrapsInLinearTime) {
    std::string wall;
    for (int i = 0; i < 150000; ++i) wall += "word ";
    const auto start = std::chrono::steady_clock::now();
    const Lines one = WrapText(wall, 1e9f, Width);  // one line that keeps growing
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 2.0);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].size(), wall.size() - 1);
    EXPECT_EQ(WrapText(wall, 9, Width).size(), 75000u);
}

}  // namespace
}  // namespace platform::sdl
