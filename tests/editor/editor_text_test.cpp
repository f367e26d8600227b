/*
 * Checks the two text rules for typed names and words: blanks are trimmed from the ends only,
 * Unicode ones included, and length is limited to 40 code points.
 */
#include <gtest/gtest.h>

#include "editor/EditorText.h"

using game::editor::IsTooLong;
using game::editor::TrimWhiteSpace;

TEST(EditorText, TrimRemovesOnlyTheWhiteSpaceAroundTheText) {
    struct Case {
        const char* typed;
        const char* stored;
    };
    const Case cases[] = {
        {"  Frozen  ", "Frozen"},
        {"\t\nIron Man\r\n", "Iron Man"},
        {"Iron  Man", "Iron  Man"},  // inside stays
        {"   ", ""},
        {"", ""},
        {"\u00A0\u3000Frozen\u2009", "Frozen"},  // no-break, ideographic and thin spaces
        {" \u0641\u06CC\u0644\u0645\u200C\u0647\u0627 ",
         "\u0641\u06CC\u0644\u0645\u200C\u0647\u0627"},
        {"\u200Cx\u200C", "\u200Cx\u200C"},  // a zero-width non-joiner is not a blank
        {" \"a\\b\" ", "\"a\\b\""},
        {" \xF0\x9F\x8E\xAC ", "\xF0\x9F\x8E\xAC"},
        {" \xFF bad \xFE ", "\xFF bad \xFE"},  // stray bytes are kept as they are
    };
    for (const Case& c : cases) EXPECT_EQ(TrimWhiteSpace(c.typed), c.stored) << c.typed;
}

TEST(EditorText, LengthLimitCountsCodePointsNotBytes) {
    std::string persian, latin;
    // Each Persian letter takes two bytes in UTF-8, so a limit on bytes would already refuse this
    // text at 21 letters.
    for (int i = 0; i < 40; ++i) {
        persian += "\u0634";
        latin += "a";
    }
    EXPECT_FALSE(IsTooLong(persian));  // 80 bytes, 40 letters
    EXPECT_FALSE(IsTooLong(latin));
    EXPECT_TRUE(IsTooLong(latin + "a"));
    // The four added bytes form one code point, making 41 in 84 bytes, just over the limit.
    EXPECT_TRUE(IsTooLong(persian + "\xF0\x9F\x8E\xAC"));
}
