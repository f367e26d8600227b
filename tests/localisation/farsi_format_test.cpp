/*
 * Checks the static helpers that turn numbers and text into Farsi display form, calling them
 * directly with no environment or active language set up. Expected digits and shaped letters are
 * spelled as code points and compared after conversion, so a look-alike character from another
 * Unicode block fails.
 */
#include <gtest/gtest.h>

#include <string>

#include "localisation/FarsiFormat.h"
#include "platform/text/Shaper.h"

namespace game {
namespace {

std::string U8(const std::u32string& s) { return platform::Utf32ToUtf8(s); }

TEST(FarsiFormat, DigitTexts) {
    struct Case {
        int number;
        std::u32string farsi;
    };
    // The digits come from two Unicode blocks: 1 and 2 are U+0661 and U+0662, while 0, 3, 4 and 5
    // are from U+06F0 on. So 120 is U+0661 U+0662 U+06F0.
    const Case cases[] = {
        {305, U"\u06F3\u06F0\u06F5"}, {0, U"\u06F0"},        {15, U"\u0661\u06F5"},
        {120, U"\u0661\u0662\u06F0"}, {14, U"\u0661\u06F4"}, {2, U"\u0662"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FarsiFormat::ToFarsiDigits(c.number), U8(c.farsi)) << c.number;
    // GetDigitValue puts a space on both sides and writes the 1 of ten as U+06F1, unlike
    // ToFarsiDigits above. Numbers it does not cover, such as 15 and -1, give an empty text.
    EXPECT_EQ(FarsiFormat::GetDigitValue(10), U8(U" \u06F1\u06F0 "));
    EXPECT_EQ(FarsiFormat::GetDigitValue(3), U8(U" \u06F3 "));
    EXPECT_EQ(FarsiFormat::GetDigitValue(15), "");
    EXPECT_EQ(FarsiFormat::GetDigitValue(-1), "");
}

TEST(FarsiFormat, ConvertStringToFormatMovesOneTrailingMark) {
    // One mark moves per call, the very last character: "abc?!" becomes "!abc?" and keeps its
    // question mark at the end.
    const std::pair<std::string, std::string> cases[] = {
        {"abc!", "!abc"}, {"abc?!", "!abc?"}, {"abc?", "?abc"},   {"abc", "abc"},
        {"", ""},         {"!", "!"},         {"سلام!", "!سلام"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(FarsiFormat::ConvertStringToFormat(in), out) << in;
}

TEST(FarsiFormat, ReplaceFirstUnderscoreWith) {
    struct Case {
        std::string text, ch, out;
    };
    // An underscore that opens the text blocks the replacement, so "_ab_" stays whole although it
    // has a second one.
    const Case cases[] = {
        {"_ab_", "(", "_ab_"}, {"a_b_c", "(", "a(b_c"},     {"abc", "(", "abc"},
        {"", "(", ""},         {"سگ_آبی_", "(", "سگ(آبی_"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FarsiFormat::ReplaceFirstUnderscoreWith(c.text, c.ch), c.out) << c.text;
    // The second call finds the underscore the first one left: "a_b_" becomes "a(b_" and then
    // "a(b)".
    const std::string twice = FarsiFormat::ReplaceFirstUnderscoreWith(
        FarsiFormat::ReplaceFirstUnderscoreWith("a_b_", "("), ")");
    EXPECT_EQ(twice, "a(b)");
}

TEST(FarsiFormat, ShapingGivesDisplayOrderPresentationFormsWithoutFillers) {
    // Seen, lam, alef, meem: the lam-alef ligature leaves a filler that must be gone.
    const std::u32string shaped = platform::Utf8ToUtf32(FarsiFormat::ShapeForDisplay("سلام"));
    // Four letters give three code points, leftmost first: final meem standing alone, the joined
    // lam-alef, then seen in its initial form.
    EXPECT_EQ(shaped, U"\uFEE1\uFEFC\uFEB3");
    EXPECT_EQ(shaped.find(U'\uFEFF'), std::u32string::npos);
    // Line by line, lines kept in order.
    EXPECT_EQ(platform::Utf8ToUtf32(FarsiFormat::ShapeForDisplay("سلام\nسلام")),
              U"\uFEE1\uFEFC\uFEB3\n\uFEE1\uFEFC\uFEB3");
}

}  // namespace
}  // namespace game
