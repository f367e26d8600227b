// Every interface text the code looks up must be in all three interface files, or the player
// sees "NoValue". A key written in the code is checked against the generated key table when it
// compiles (UiKey); here the shipped files are checked against that table, and against the keys
// known only at run time: those the screens compose from numbers and the instructions of the
// shipped topics. The shipped words must all translate.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "content/ContentTestEnv.h"
#include "localisation/FarsiFormat.h"
#include "localisation/UiKey.h"
#include "platform/text/Shaper.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const char* const kLanguages[] = {"English", "Farsi", "Finglish"};

fs::path GameDefault() {
    return fs::path(testenv::AssetsRoot()) / "XMLSerialization" / "gamedefault";
}
fs::path InterfaceFile(const std::string& language) { return GameDefault() / (language + ".json"); }
fs::path WordListFile(const std::string& language) {
    return GameDefault() / "categories" / ("wordlist-" + language + ".json");
}

json ParseFile(const fs::path& path) {
    json parsed = json::parse(testenv::ReadFile(path), nullptr, false);
    if (parsed.is_discarded()) ADD_FAILURE() << path << " is not valid JSON";
    return parsed;
}

size_t CountPlaceholders(const std::string& text) {
    size_t count = 0;
    for (size_t at = text.find("{}"); at != std::string::npos; at = text.find("{}", at + 2))
        ++count;
    return count;
}

// Key to where it comes from, for the failure message.
using Needed = std::map<std::string, std::string>;

// ---- keys the code needs ----

void AddKeyTable(Needed& needed) {
    for (std::string_view key : kUiKeyTable) needed.try_emplace(std::string(key), "UiKeyTable.h");
}

// The topic screen heading names the side after the acting one as the chooser, wrapping from
// the last side to side 1; two-player games have two sides, team games two or three. The
// too-few-words message carries the words-per-turn count, which the slider keeps within 20.
void AddComposedKeys(Needed& needed) {
    const std::pair<std::string, std::vector<int>> sides[] = {{"Player", {2}}, {"Team", {2, 3}}};
    for (const auto& [side, counts] : sides)
        for (int t : counts)
            for (int current = 1; current <= t; ++current) {
                const int next = current % t + 1;
                needed.try_emplace(side + " " + std::to_string(next) + ": Choose a Topic for " +
                                       side + " " + std::to_string(current),
                                   "topic screen heading");
            }
    for (int n = 1; n <= 20; ++n)
        for (const char* topics : {"topic", "topics"})
            needed.try_emplace("Please add at least " + std::to_string(n) +
                                   " words in the selected " + topics + " to play game!",
                               "too few words message");
}

// The turn announcement shows the first chosen topic's instruction through the lookup.
void AddShippedDescriptions(Needed& needed) {
    const fs::path path = GameDefault() / "AllCategories.json";
    if (!fs::is_regular_file(path)) {
        ADD_FAILURE() << path << " is missing";
        return;
    }
    const json all = ParseFile(path);
    for (const json& topic :
         all.value("/allCategoriesWithWords/listOfCategories"_json_pointer, json::array()))
        needed.try_emplace(topic.value("description", ""),
                           "description of shipped topic " + topic.value("categoryName", ""));
}

bool AnyInterfaceFileExists() {
    for (const char* language : kLanguages)
        if (fs::is_regular_file(InterfaceFile(language))) return true;
    return false;
}

// Key to value, in file order; repeated keys are reported.
std::map<std::string, std::string> ReadInterfaceFile(const std::string& language) {
    std::map<std::string, std::string> table;
    const fs::path path = InterfaceFile(language);
    if (!fs::is_regular_file(path)) {
        ADD_FAILURE() << path << " is missing";
        return table;
    }
    const json file = ParseFile(path);
    if (!file.is_object() || !file.contains("languageValues") ||
        !file["languageValues"].is_array()) {
        ADD_FAILURE() << path << " has no \"languageValues\" array";
        return table;
    }
    for (const json& entry : file["languageValues"]) {
        const std::string key = entry.value("key", "");
        if (!table.emplace(key, entry.value("value", "")).second)
            ADD_FAILURE() << language << ": key \"" << key << "\" is repeated";
    }
    return table;
}

TEST(InterfaceKeysTest, EveryKeyTheCodeLooksUpIsInEveryInterfaceFile) {
    ASSERT_TRUE(AnyInterfaceFileExists()) << "no interface text files in " << GameDefault();
    Needed needed;
    AddKeyTable(needed);
    // The composed keys are in the table as well; a table that lost them fails here.
    const size_t tableSize = needed.size();
    AddComposedKeys(needed);
    EXPECT_EQ(needed.size(), tableSize) << "composed keys missing from the key table";
    AddShippedDescriptions(needed);

    for (const char* language : kLanguages) {
        const auto table = ReadInterfaceFile(language);
        std::ostringstream missing;
        int count = 0;
        for (const auto& [key, where] : needed)
            if (!table.count(key)) {
                missing << "\n  \"" << key << "\"  (" << where << ")";
                ++count;
            }
        EXPECT_EQ(count, 0) << language << ".json lacks " << count << " keys:" << missing.str();
    }
}

// A literal key is checked as it compiles (tests/localisation/ui_key_compile_test.sh shows a
// misspelt one failing); a run-time key is looked up as it is, whatever it holds.
TEST(InterfaceKeysTest, KeysOfTheTableAreKnownAndRunTimeKeysPassThrough) {
    static_assert(UiKey::InTable("Round") && UiKey::InTable("Player {} turn"));
    static_assert(!UiKey::InTable("Roudn") && !UiKey::InTable("round") && !UiKey::InTable(""));
    static_assert(UiKey("Time's up!").view() == "Time's up!");
    const std::string composed = "Team " + std::to_string(3) + ": Choose a Topic for Team 2";
    EXPECT_EQ(UiKey::AtRunTime(composed).str(), composed);
    EXPECT_TRUE(UiKey::InTable(UiKey::AtRunTime(composed).view()));
    const std::string unknown = "Not a key";
    EXPECT_EQ(UiKey::AtRunTime(unknown).view(), "Not a key");
}

TEST(InterfaceKeysTest, InterfaceFilesAgreeWithEachOther) {
    ASSERT_TRUE(AnyInterfaceFileExists()) << "no interface text files in " << GameDefault();
    const auto english = ReadInterfaceFile("English");
    for (const auto& [key, value] : english)
        EXPECT_EQ(value, key) << "English text of a key must be the key itself";

    for (const char* language : kLanguages) {
        const auto table = ReadInterfaceFile(language);
        for (const auto& [key, value] : table) {
            EXPECT_FALSE(value.empty()) << language << ": empty text for \"" << key << "\"";
            // The placeholder is filled in later; a text without it would drop the number.
            EXPECT_EQ(CountPlaceholders(value), CountPlaceholders(key))
                << language << ": \"" << key << "\" -> \"" << value << "\"";
            EXPECT_TRUE(english.count(key))
                << language << " has a key English lacks: \"" << key << "\"";
        }
        for (const auto& entry : english)
            EXPECT_TRUE(table.count(entry.first))
                << language << " lacks the English key \"" << entry.first << "\"";
    }
}

// The Farsi turn title is the shaped text with its last three characters cut off and the number
// put in front; the cut must take exactly the placeholder and its space, never a letter.
TEST(InterfaceKeysTest, FarsiTurnTitleCutsOnlyThePlaceholder) {
    ASSERT_TRUE(fs::is_regular_file(InterfaceFile("Farsi"))) << "no Farsi interface file";
    const auto farsi = ReadInterfaceFile("Farsi");
    for (const char* key : {"Player {} turn", "Team {} turn"}) {
        SCOPED_TRACE(key);
        const auto it = farsi.find(key);
        ASSERT_NE(it, farsi.end());
        std::u32string shaped = platform::Utf8ToUtf32(FarsiFormat::ShapeForDisplay(it->second));
        ASSERT_GE(shaped.size(), 3u);
        shaped.resize(shaped.size() - 3);

        std::string words = it->second;
        words.erase(words.find("{}"), 2);
        while (!words.empty() && words.front() == ' ') words.erase(0, 1);
        while (!words.empty() && words.back() == ' ') words.pop_back();
        EXPECT_EQ(platform::Utf32ToUtf8(shaped), FarsiFormat::ShapeForDisplay(words))
            << "stored text: \"" << it->second << "\"";
    }
}

TEST(InterfaceKeysTest, EveryShippedTopicAndWordHasATranslation) {
    const fs::path allPath = GameDefault() / "AllCategories.json";
    ASSERT_TRUE(fs::is_regular_file(allPath)) << "no shipped topics in " << GameDefault();
    const json all = ParseFile(allPath);
    const json topics =
        all.value("/allCategoriesWithWords/listOfCategories"_json_pointer, json::array());
    ASSERT_FALSE(topics.empty()) << allPath << " holds no topics";

    for (const char* language : kLanguages) {
        const fs::path path = WordListFile(language);
        if (!fs::is_regular_file(path)) {
            ADD_FAILURE() << path << " is missing";
            continue;
        }
        // Topic key to (topic text, word key to word text); the first entry of a key counts.
        std::map<std::string, std::pair<std::string, std::map<std::string, std::string>>> tables;
        for (const json& info : ParseFile(path).value("categoryInfo", json::array())) {
            const json category = info.value("category", json::object());
            auto& table = tables[category.value("key", "")];
            table.first = category.value("value", "");
            for (const json& v : info.value("languageValues", json::array()))
                table.second.try_emplace(v.value("key", ""), v.value("value", ""));
        }

        std::ostringstream missing;
        int count = 0;
        for (const json& topic : topics) {
            const std::string name = topic.value("categoryName", "");
            const auto table = tables.find(name);
            if (table == tables.end() || table->second.first.empty()) {
                missing << "\n  topic \"" << name << "\"";
                ++count;
                continue;
            }
            for (const json& word : topic.value("listOfWords", json::array())) {
                const std::string w = word.value("name", "");
                const auto text = table->second.second.find(w);
                if (text == table->second.second.end() || text->second.empty()) {
                    missing << "\n  word \"" << w << "\" of \"" << name << "\"";
                    ++count;
                }
            }
        }
        EXPECT_EQ(count, 0) << "wordlist-" << language << ".json lacks " << count
                            << " translations:" << missing.str();
    }
}

}  // namespace
}  // namespace game
