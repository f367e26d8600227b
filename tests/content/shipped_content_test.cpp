/*
 * Checks the shipped topic file against the dictionaries the game builds for its word languages.
 * The topics are parsed first and must have the exact file shape; then each topic and word is
 * looked up, by its name as key, in the dictionary of every language.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/ContentTestEnv.h"
#include "content/XMLFileSaver.h"
#include "localisation/WordConversion.h"

namespace game {
namespace {

// All four files are needed: the topics and one word list for each of the three languages. The
// first one absent settles the answer.
bool ShippedContentPresent() {
    for (const char* f : {"AllCategories.json", "categories/wordlist-English.json",
                          "categories/wordlist-Farsi.json", "categories/wordlist-Finglish.json"})
        if (!testenv::ShippedFileExists(std::string("XMLSerialization/gamedefault/") + f))
            return false;
    return true;
}

// Every shipped topic and word must be shown translated in each word language.
TEST(ShippedContent, TopicsAreExactAndEveryNameHasATranslation) {
    // An assertion and not a skip, so a checkout without the content fails here with a clear
    // message.
    ASSERT_TRUE(ShippedContentPresent()) << "the shipped topic or word files are missing";
    testenv::Env env;
    const std::optional<std::string> text =
        env.resources.ReadText("XMLSerialization/gamedefault/AllCategories");
    ASSERT_TRUE(text);
    XMLFileSaver::ParseOutcome outcome;
    const Data data = XMLFileSaver::ParseTopicFile(*text, &outcome);
    EXPECT_TRUE(outcome.exactShape);
    ASSERT_FALSE(data.allCategoriesWithWords.listOfCategories.empty());

    // The dictionaries must be filled before MasterDictionary is read below, or the lookups would
    // find no topics.
    WordConversion::ReadyAllLanguages();
    for (Language each : kAllLanguages) {
        const std::string& language = LanguageName(each);
        const WordConversion::TopicMap& topics = WordConversion::MasterDictionary()[language];
        for (const CategoryPtr& topic : data.allCategoriesWithWords.listOfCategories) {
            EXPECT_FALSE(topic->isEditable) << topic->categoryName;
            EXPECT_FALSE(topic->description.empty()) << topic->categoryName;
            const auto table = topics.find(topic->categoryName);
            // This has to end the test, because the word lookups below go through the iterator;
            // the same holds for the word's own entry.
            ASSERT_NE(table, topics.end()) << language << " lacks topic " << topic->categoryName;
            for (const WordPtr& word : topic->listOfWords) {
                EXPECT_FALSE(word->isEditable) << word->name;
                const auto entry = table->second.find(word->name);
                ASSERT_NE(entry, table->second.end())
                    << language << " lacks " << topic->categoryName << " / " << word->name;
                EXPECT_FALSE(entry->second.empty()) << language << " " << word->name;
                // The names double as English text, so in English a word must translate to itself.
                if (each == Language::ENGLISH) {
                    EXPECT_EQ(entry->second, word->name);
                }
            }
        }
    }
}

}  // namespace
}  // namespace game
