/*
 * Pins down the in-memory content records: which words a topic accepts, what removal and copying
 * do, the empty defaults and the exact text forms. No files or services take part. TopicWith
 * builds a topic from plain names and Names reads them back in order, so a test can compare whole
 * lists.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/Categories.h"
#include "content/Data.h"
#include "content/UIValues.h"

namespace game {
namespace {

CategoryPtr TopicWith(const std::vector<std::string>& names) {
    auto topic = std::make_shared<Category>();
    topic->categoryName = "T";
    for (const std::string& n : names) {
        auto w = std::make_shared<Word>();
        w->name = n;
        topic->listOfWords.push_back(w);
    }
    return topic;
}

std::vector<std::string> Names(const Category& c) {
    std::vector<std::string> out;
    for (const WordPtr& w : c.listOfWords) out.push_back(w->name);
    return out;
}

// Valid means not yet held, so an empty topic accepts the value. Case and spaces count: "apple" is
// free beside "Apple", and " apple" is free beside "apple".
TEST(Category, IsValidEntryComparesExactly) {
    struct Case {
        std::vector<std::string> held;
        std::string value;
        bool valid;
    };
    const Case cases[] = {
        {{"Apple"}, "apple", true},  {{"apple"}, "apple", false},
        {{"apple"}, " apple", true}, {{"pear", "apple"}, "apple", false},
        {{}, "apple", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TopicWith(c.held)->IsValidEntry(c.value), c.valid) << "value '" << c.value << "'";
}

// Removing "a" from a, b, a leaves b, a: the later duplicate and the order survive. Without a
// match the result is false and the list stays as it is.
TEST(Category, RemoveWordTakesOnlyTheFirstMatch) {
    auto topic = TopicWith({"a", "b", "a"});
    EXPECT_TRUE(topic->RemoveWord("a"));
    EXPECT_EQ(Names(*topic), (std::vector<std::string>{"b", "a"}));
    EXPECT_FALSE(topic->RemoveWord("c"));
    EXPECT_EQ(Names(*topic), (std::vector<std::string>{"b", "a"}));
}

// A copy is not memberwise: isSelected is reset while isEditable is carried over. Code that needs
// the tick on a copy must set it again.
TEST(Word, CopyDropsTheTickAndKeepsTheRest) {
    Word w;
    w.name = "Frozen";
    w.category = "Movies";
    w.categoryLanguage = "Farsi";
    w.isSelected = true;
    w.isEditable = true;
    const Word copy(w);
    EXPECT_EQ(copy.name, "Frozen");
    EXPECT_EQ(copy.category, "Movies");
    EXPECT_EQ(copy.categoryLanguage, "Farsi");
    EXPECT_FALSE(copy.isSelected);
    EXPECT_TRUE(copy.isEditable);
}

TEST(ContentModel, NewRecordsAreEmpty) {
    const Word w;
    EXPECT_TRUE(w.name.empty() && w.category.empty() && w.categoryLanguage.empty());
    EXPECT_FALSE(w.isSelected || w.isEditable);
    const Category c;
    EXPECT_EQ(c.categoryName, "");
    EXPECT_TRUE(c.listOfWords.empty());
    EXPECT_FALSE(c.isEditable);
    EXPECT_TRUE(Data().allCategoriesWithWords.listOfCategories.empty());
}

// Each word and topic ends its own text with a newline, while Categories adds none after its
// closing bracket. A topic without words still prints the WORDS heading.
TEST(ContentModel, TextForms) {
    auto topic = TopicWith({"Iron Man"});
    topic->categoryName = "Movies";
    topic->description = "Act it out";
    topic->listOfWords[0]->category = "Movies";
    EXPECT_EQ(topic->listOfWords[0]->ToString(), "[Word -> NAME: Iron Man CATEGORY: Movies]\n");
    EXPECT_EQ(topic->ToString(),
              "[Category: NAME: Movies DESCRIPTION: Act it out\n WORDS:\n"
              "[Word -> NAME: Iron Man CATEGORY: Movies]\n]\n");
    EXPECT_EQ(TopicWith({})->ToString(), "[Category: NAME: T DESCRIPTION: \n WORDS:\n]\n");
    Categories all;
    all.listOfCategories = {TopicWith({}), TopicWith({})};
    EXPECT_EQ(all.ToString(),
              "[Categories -> " + TopicWith({})->ToString() + TopicWith({})->ToString() + "]");
}

TEST(UIValues, SetParamsChainsOnTheSameObject) {
    UIValues v("k", "v");
    EXPECT_EQ(v.description, "");
    // The addresses are compared because a returned copy would hold equal values and go unnoticed.
    UIValues& same = v.setParams("k2", "v2");
    EXPECT_EQ(&same, &v);
    EXPECT_EQ(v.key, "k2");
    EXPECT_EQ(v.value, "v2");
}

}  // namespace
}  // namespace game
