/*
 * Tests how MakingCustomData turns a topic file and two flat word lists into one output list each
 * for English, Farsi and Finglish. The tests that run the authoring first build an Env, which
 * installs the services on a fresh data folder, then write the topics to kInput, run, and read the
 * results from under kOutputs. TopicFile produces the input and ReadOutput parses an output. All
 * of this is compiled only if the generated word lists are present; otherwise one failing test
 * takes its place.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/ContentTestEnv.h"
#include "content/EmbeddedWordLists.h"
#include "content/MakingCustomData.h"
#include "content/XMLFileSaver.h"

namespace game {
namespace {

// The authoring controller links against the word lists that cmake/EmbeddedWordLists.cmake
// generates; a build that does not generate them yet says so instead of failing to link.
#if __has_include("content/EmbeddedWordLists.cpp")

using testenv::Env;
using testenv::ReadFile;
using testenv::WriteFile;

// Both paths are relative to the data folder and have to go through env.Data. kOutputs ends in a
// slash because list names are appended to it directly.
const std::string kInput = "XMLSerialization/addedbyuser/ClientCategories.json";
const std::string kOutputs = "XMLSerialization/addedbyuser/categories/";

// The text comes from the content model and XMLFileSaver's own writer, so the input follows the
// saver's format if that changes.
std::string TopicFile(const std::vector<std::pair<std::string, std::vector<std::string>>>& topics) {
    Data data;
    for (const auto& [name, words] : topics) {
        auto t = std::make_shared<Category>();
        t->categoryName = name;
        for (const std::string& w : words) {
            auto word = std::make_shared<Word>();
            word->name = w;
            t->listOfWords.push_back(word);
        }
        data.allCategoriesWithWords.listOfCategories.push_back(t);
    }
    return XMLFileSaver::TopicFileText(data, true);
}

// A wrong shape is reported but the list is still returned, so callers must assert its size before
// they index into it.
MasterCategoryList ReadOutput(const Env& env, const std::string& name) {
    XMLFileSaver::ParseOutcome outcome;
    MasterCategoryList list = XMLFileSaver::ParseMasterCategoryList(
        ReadFile(env.Data(kOutputs + name + ".json")), &outcome);
    EXPECT_TRUE(outcome.exactShape) << name;
    return list;
}

// Words are numbered across topics, not within each one: Cat 0, Dog 1, Cow 2, Rice 3, Tea 4. Entry
// 3 of a list therefore belongs to Rice, the first word of the second topic.
TEST(MakingCustomData, NumbersTheListsOverAllWordsInFileOrder) {
    Env env;
    WriteFile(env.Data(kInput),
              TopicFile({{"Animals", {"Cat", "Dog", "Cow"}}, {"Food", {"Rice", "Tea"}}}));
    MakingCustomData authoring;
    // Six entries serve five words, so a surplus is accepted. The blanks sit at 2 for Finglish
    // (Cow) and at 3 for Farsi (Rice); the Farsi one is a single space, so whitespace counts as
    // blank too.
    authoring.finglishWords = {"gorbe", "sag", "", "berenj", "chai", "extra"};
    authoring.farsiWords = {"گربه", "سگ", "گاو", " ", "چای", "extra"};
    ASSERT_EQ(authoring.Run(), 0) << authoring.lastError;
    // The counter ends at the number of words in the topics, not at the length of the lists.
    EXPECT_EQ(authoring.counter, 5);

    const MasterCategoryList english = ReadOutput(env, "superEnglishClass");
    const MasterCategoryList farsi = ReadOutput(env, "superFarsiClass");
    const MasterCategoryList finglish = ReadOutput(env, "superFinglishClass");
    ASSERT_EQ(farsi.categoryInfo.size(), 2u);
    ASSERT_EQ(finglish.categoryInfo.size(), 2u);
    ASSERT_EQ(english.categoryInfo.size(), 2u);
    // Topic names are not translated: key and value are both the English name.
    EXPECT_EQ(farsi.categoryInfo[1].category.key, "Food");
    EXPECT_EQ(farsi.categoryInfo[1].category.value, "Food");
    EXPECT_EQ(farsi.categoryInfo[0].languageValues[2].key, "Cow");
    EXPECT_EQ(farsi.categoryInfo[0].languageValues[2].value, "گاو");
    EXPECT_EQ(finglish.categoryInfo[1].languageValues[0].value, "berenj");
    EXPECT_EQ(finglish.categoryInfo[1].languageValues[1].value, "chai");
    EXPECT_EQ(english.categoryInfo[1].languageValues[0].value, "Rice");

    // Blank forms get a searchable placeholder "nullvalue" + 1000..8999.
    for (const std::string& v : {finglish.categoryInfo[0].languageValues[2].value,
                                 farsi.categoryInfo[1].languageValues[0].value}) {
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. It must be fatal, because std::stoi below throws on text without a number. The
        // prefix has 9 characters and the number 4, which gives the size of 13.
        ASSERT_EQ(v.rfind("nullvalue", 0), 0u) << v;
        const int n = std::stoi(v.substr(9));
        EXPECT_TRUE(n >= 1000 && n <= 8999) << v;
        EXPECT_EQ(v.size(), 13u) << v;
    }
    // Compact output.
    EXPECT_EQ(ReadFile(env.Data(kOutputs + "superEnglishClass.json")).find('\n'),
              std::string::npos);
}

// Two words against lists of one entry give code 2, where a failed write gives 1, and no Farsi
// list is left behind.
TEST(MakingCustomData, RefusesMoreWordsThanTheListsHold) {
    Env env;
    WriteFile(env.Data(kInput), TopicFile({{"Animals", {"Cat", "Dog"}}}));
    MakingCustomData authoring;
    authoring.finglishWords = {"gorbe"};
    authoring.farsiWords = {"گربه"};
    EXPECT_EQ(authoring.Run(), 2);
    EXPECT_NE(authoring.lastError.find("2 words"), std::string::npos) << authoring.lastError;
    EXPECT_FALSE(std::filesystem::exists(env.Data(kOutputs + "superFarsiClass.json")));
}

// The three lists are replaced together or not at all. A good set is made from "Cat", then the run
// for "Dog" is made to fail at the first, second and third write in turn.
TEST(MakingCustomData, AFailureAfterTheFirstListLeavesAllThreeAsTheyWere) {
    Env env;
    const std::vector<std::string> lists{"superEnglishClass", "superFarsiClass",
                                         "superFinglishClass"};
    WriteFile(env.Data(kInput), TopicFile({{"Animals", {"Cat"}}}));
    MakingCustomData first;
    first.finglishWords = {"gorbe"};
    first.farsiWords = {"گربه"};
    ASSERT_EQ(first.Run(), 0) << first.lastError;
    std::map<std::string, std::string> before;
    for (const std::string& name : lists) before[name] = ReadFile(env.Data(kOutputs + name + ".json"));

    // The topics must differ from the first run, or a replaced English list would look the same as
    // an untouched one.
    WriteFile(env.Data(kInput), TopicFile({{"Animals", {"Dog"}}}));
    for (int written : {0, 1, 2}) {
        SCOPED_TRACE(written);
        env.folder.writesBeforeFailure = written;
        env.folder.failNextWrites = 1;
        MakingCustomData second;
        second.finglishWords = {"sag"};
        second.farsiWords = {"سگ"};
        EXPECT_EQ(second.Run(), 1);
        for (const std::string& name : lists)
            EXPECT_EQ(ReadFile(env.Data(kOutputs + name + ".json")), before[name]) << name;
        // Comparing the whole folder listing also catches any extra file that a failed run leaves
        // next to the lists.
        std::set<std::string> left;
        for (const auto& e : std::filesystem::directory_iterator(env.Data(kOutputs)))
            left.insert(e.path().filename().string());
        EXPECT_EQ(left, (std::set<std::string>{"superEnglishClass.json", "superFarsiClass.json",
                                               "superFinglishClass.json"}));
    }
}

// Three separators give four entries, the last one empty. Entries are matched to words by
// position, so dropping an empty one would shift every word after it.
TEST(MakingCustomData, SplitKeepsEmptyEntries) {
    EXPECT_EQ(MakingCustomData::Split("a;;b;", ';'), (std::vector<std::string>{"a", "", "b", ""}));
}

// The embedded lists come from the shipped translation files, so authoring the shipped topics
// must give the shipped translations back.
TEST(MakingCustomData, ReproducesTheShippedTranslationsFromTheShippedTopics) {
    const std::string dir = "XMLSerialization/gamedefault/";
    for (const char* f : {"AllCategories.json", "categories/wordlist-Farsi.json",
                          "categories/wordlist-Finglish.json"})
        ASSERT_TRUE(testenv::ShippedFileExists(dir + f)) << "missing shipped file " << f;
    ASSERT_NE(kEmbeddedWordCount, 0)
        << "embedded word lists not generated (cmake/EmbeddedWordLists.cmake)";
    Env env;
    // The default Env takes resources from the shipped assets but has a temporary data folder, so
    // the shipped topics are copied there as input.
    WriteFile(env.Data(kInput), ReadFile(testenv::AssetsRoot() + "/" + dir + "AllCategories.json"));
    testing::internal::CaptureStderr();
    const int code = RunAuthoring();
    // The capture is ended before the assertion, so it does not stay active when the test stops
    // there.
    const std::string err = testing::internal::GetCapturedStderr();
    ASSERT_EQ(code, 0) << err;

    for (const char* language : {"Farsi", "Finglish"}) {
        const MasterCategoryList shipped =
            XMLFileSaver::LoadLanguageCategory(std::string("wordlist-") + language);
        const MasterCategoryList authored =
            ReadOutput(env, std::string("super") + language + "Class");
        // Authored topic names stay English; the words must match one for one.
        std::map<std::string, const Keyvaluecategorylist*> byTopic;
        // The first topic of a repeated name is kept. The map points into shipped, which must stay
        // unchanged while it is in use.
        for (const Keyvaluecategorylist& t : shipped.categoryInfo)
            byTopic.try_emplace(t.category.key, &t);
        ASSERT_EQ(authored.categoryInfo.size(), shipped.categoryInfo.size()) << language;
        for (const Keyvaluecategorylist& t : authored.categoryInfo) {
            // Without this check, operator[] below would insert a null pointer for an unknown
            // topic and then dereference it.
            ASSERT_TRUE(byTopic.contains(t.category.key)) << language << " " << t.category.key;
            const auto& expected = byTopic[t.category.key]->languageValues;
            ASSERT_EQ(t.languageValues.size(), expected.size())
                << language << " " << t.category.key;
            for (size_t i = 0; i < expected.size(); ++i) {
                EXPECT_EQ(t.languageValues[i].key, expected[i].key);
                EXPECT_EQ(t.languageValues[i].value, expected[i].value)
                    << language << " " << t.category.key << " " << expected[i].key;
            }
        }
    }
}

#else
// This fails rather than skips, so a build without the word lists cannot pass for a tested one.
TEST(MakingCustomData, NeedsTheGeneratedWordLists) {
    FAIL() << "include cmake/EmbeddedWordLists.cmake and build CHARADES_GENERATED_SOURCES "
                    "into charades_core (then rebuild this test) to run the authoring tests";
}
#endif

}  // namespace
}  // namespace game
