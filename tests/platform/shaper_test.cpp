#include <gtest/gtest.h>

#include <string>

#include "platform/text/Shaper.h"

using platform::Shaper;
using platform::Utf8ToUtf32;

TEST(Shaper, PersianComesOutInDisplayOrderWithContextualFormsAndArabicIndicDigitsLineByLine) {
    // "سلام" then a line with a number: the lines stay in order, each reversed for display.
    const std::u32string out = Utf8ToUtf32(Shaper::ToDisplay("سلام\nتیم 12"));
    const size_t nl = out.find(U'\n');
    ASSERT_NE(nl, std::u32string::npos);
    const std::u32string first = out.substr(0, nl), second = out.substr(nl + 1);
    // Display order: the last letter comes first; meem after alef stands alone (U+FEE1).
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first.front(), U'\uFEE1');
    EXPECT_EQ(first.back(), U'\uFEB3');  // seen, initial form
    EXPECT_EQ(first.find(U'\uFEFF'), std::u32string::npos);  // no ligature fillers left
    // Numbers keep their digit order and become Arabic-Indic digits.
    EXPECT_NE(second.find(U"\u0661\u0662"), std::u32string::npos);
}

TEST(Shaper, HehWithHamzaBecomesItsOwnLetter) {
    const std::u32string out = Utf8ToUtf32(Shaper::ToDisplay("خانهٔ"));
    EXPECT_EQ(out.find(U'\u0654'), std::u32string::npos);
    EXPECT_EQ(out.front(), U'\uFBA5');  // heh with yeh above, final form
}

TEST(Utf8, MalformedBytesBecomeReplacementCharacters) {
    const struct {
        const char* what;
        std::string bytes;
        std::u32string decoded;
    } cases[] = {
        {"well-formed, one to four bytes", "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80",
         U"a\u00E9\u20AC\U0001F600"},
        {"overlong line break", "\xC0\x8A", U"\uFFFD\uFFFD"},
        {"overlong slash in three bytes", "\xE0\x80\xAF", U"\uFFFD\uFFFD\uFFFD"},
        {"overlong in four bytes", "\xF0\x82\x82\xAC", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"surrogate", "\xED\xA0\x80x", U"\uFFFD\uFFFD\uFFFDx"},
        {"past U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"cut short", "ab\xE2\x82", U"ab\uFFFD\uFFFD"},
        {"stray continuation", "\x80z", U"\uFFFDz"},
        {"last code point", "\xF4\x8F\xBF\xBF", U"\U0010FFFF"},
    };
    for (const auto& c : cases) EXPECT_EQ(platform::Utf8ToUtf32(c.bytes), c.decoded) << c.what;
}

TEST(Utf8, CodePointsThatAreNoCharactersAreWrittenAsReplacementCharacters) {
    const struct {
        const char* what;
        std::u32string points;
        std::string bytes;
    } cases[] = {
        {"one to four bytes", U"a\u00E9\u20AC\U0010FFFF", "a\xC3\xA9\xE2\x82\xAC\xF4\x8F\xBF\xBF"},
        {"high surrogate", std::u32string{U'a', char32_t{0xD800}, U'b'},
         "a\xEF\xBF\xBD"
         "b"},
        {"low surrogate", std::u32string(1, char32_t{0xDFFF}), "\xEF\xBF\xBD"},
        {"past U+10FFFF", std::u32string(1, char32_t{0x110000}), "\xEF\xBF\xBD"},
        {"far past", std::u32string(1, char32_t{0xFFFFFFFF}), "\xEF\xBF\xBD"},
    };
    for (const auto& c : cases) {
        const std::string written = platform::Utf32ToUtf8(c.points);
        EXPECT_EQ(written, c.bytes) << c.what;
        // What is written reads back as written.
        EXPECT_EQ(platform::Utf32ToUtf8(Utf8ToUtf32(written)), written) << c.what;
    }
}
