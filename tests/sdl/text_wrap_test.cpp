#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "platform/sdl/TextWrap.h"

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
        Lines lines;
    } cases[] = {
        {"left to right", "aa bb cc dd", 5, {"aa bb", "cc dd"}},
        {"exactly the width", "aa bb", 5, {"aa bb"}},
        {"a word wider than the line", "aaaaaaa b", 5, {"aaaaaaa", "b"}},
        {"a break always breaks", "aa\nbb", 50, {"aa", "bb"}},
        {"no width keeps the paragraph", "aa bb cc", 0, {"aa bb cc"}},
        {"right to left: the rightmost words first",
         "\u0633 \u0633 \u0633",
         5,
         {"\u0633 \u0633", "\u0633"}},
        // "Act out the words of <Persian name> without speaking!" in the English interface.
        {"an English sentence naming a Persian topic",
         "Act out \u0633\u0628 now",
         8,
         {"Act out", "\u0633\u0628 now"}},
        {"a Persian sentence naming a Latin topic",
         "ab \u0633\u0633 \u0633\u0633",
         9,
         {"\u0633\u0633 \u0633\u0633", "ab"}},
        {"a two-word Persian name stays on one line",
         "Act out \u0633\u0628 \u0633\u0628 now",
         14,
         {"Act out", "\u0633\u0628 \u0633\u0628 now"}},
        {"an English name stays whole in a Persian line",
         "\u0633\u0633\u0633\u0633 ab cd \u0633\u0633\u0633",
         9,
         {"\u0633\u0633\u0633", "ab cd", "\u0633\u0633\u0633\u0633"}},
    };
    for (const auto& c : cases) EXPECT_EQ(WrapText(c.text, c.width, Width), c.lines) << c.what;
}

// Balanced lines: as many as greedy filling needs, as even as they can be, still read from the
// reading start.
TEST(TextWrap, BalancedLinesAreEvenWithoutAddingALine) {
    const struct {
        const char* what;
        std::string text;
        float width;
        Lines lines;
    } cases[] = {
        {"a last word is not left alone", "aa bb cc dd ee", 11, {"aa bb cc", "dd ee"}},
        {"one line stays one line", "aa bb", 9, {"aa bb"}},
        {"a full line and a short one", "aa bb cc dd ee ff gg", 17, {"aa bb cc dd", "ee ff gg"}},
        {"right to left: the rightmost words still first",
         "\u0633 \u0633 \u0633 \u0633 \u0633",
         11,
         {"\u0633 \u0633 \u0633", "\u0633 \u0633"}},
        {"a word wider than the line", "aaaaaaa b c", 5, {"aaaaaaa", "b c"}},
        {"each sentence on lines of its own", "aa bb. cc dd ee ff", 14, {"aa bb.", "cc dd ee ff"}},
        {"not when that adds a line", "aa bb. cc dd ee ff", 9, {"aa bb. cc", "dd ee ff"}},
        // Display order: the question mark stands at the left of the first sentence's last word.
        {"right to left: the first sentence is the right part",
         "\u0633\u0633 \u0633\u0633 \u0633\u0633 \u061F\u0633 \u0633",
         14,
         {"\u061F\u0633 \u0633", "\u0633\u0633 \u0633\u0633 \u0633\u0633"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WrapText(c.text, c.width, Width, true), c.lines) << c.what;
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
