#include <gtest/gtest.h>

#include <string>

#include "content/XMLFileSaver.h"

namespace game {
namespace {

// A key spelt with an escape is the same key to the JSON reader, and the later of two equal keys
// is the one it keeps. When the later one holds an empty list, the file with the cut-out list
// re-parses as expected (an empty list), so only the scan's refusal of escaped keys keeps the
// slices from handing out the earlier list's topics.
TEST(SlicedParse, ALaterEscapedTwinOfTheTopicKeysWinsAsInTheWholeParse) {
    const char* const texts[] = {
        R"({"allCategoriesWithWords": {"listOfCategories": [{"categoryName": "A"}],
            "listOf\u0043ategories": []}})",
        R"({"allCategoriesWithWords": {"listOfCategories": [{"categoryName": "A"}]},
            "allCategoriesWith\u0057ords": {"listOfCategories": []}})",
    };
    for (const std::string text : texts) {
        SCOPED_TRACE(text);
        XMLFileSaver::ParseOutcome whole, sliced;
        const Data expected = XMLFileSaver::ParseTopicFile(text, &whole);
        ASSERT_TRUE(whole.parsed);
        ASSERT_TRUE(expected.allCategoriesWithWords.listOfCategories.empty());
        XMLFileSaver::SlicedParse parse(text);
        while (!parse.Step(7)) {
        }
        const Data got = parse.Take(&sliced);
        EXPECT_EQ(sliced.parsed, whole.parsed);
        EXPECT_EQ(sliced.exactShape, whole.exactShape);
        EXPECT_TRUE(got.allCategoriesWithWords.listOfCategories.empty());
    }
}

}  // namespace
}  // namespace game
