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
