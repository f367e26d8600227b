/*
 * Checks how WordConversion turns a word key, a language and a topic key into the text shown, and
 * when it builds its dictionaries. The fixture writes one small word list per language and then
 * records notifications in a string, "<" from OnDownloadingData and ">" from OnDataDownloaded, so
 * a test can read off which builds ran and in what order. Builds made by ReadyAllLanguages, by
 * ConstructDictionary or in a frame leave ">", while one forced by a lookup leaves "<>".
 */
#include <gtest/gtest.h>

#include <string>

#include "content/ContentTestEnv.h"
#include "localisation/FarsiFormat.h"
#include "localisation/WordConversion.h"
#include "platform/ui/Host.h"

namespace game {
namespace {

using testenv::Env;
using testenv::FixtureResources;

const std::string kDir = "XMLSerialization/gamedefault/categories/";

// Pastes its arguments into the JSON unescaped, so a quote or backslash in them would break the
// file. `words` is zero or more Entry results joined by commas.
std::string Topic(const std::string& key, const std::string& value, const std::string& words) {
    return R"({"category": {"key": ")" + key + R"(", "value": ")" + value +
           R"(", "description": ""}, "languageValues": [)" + words + "]}";
}
std::string Entry(const std::string& key, const std::string& value) {
    return R"({"key": ")" + key + R"(", "value": ")" + value + R"(", "description": "note"})";
}

class WordConversionTest : public testing::Test {
  protected:
    WordConversionTest() {
        fixture.Add(kDir + "wordlist-English.json",
                    R"({"categoryInfo": [)" +
                        Topic("Food", "Food", Entry("Pizza", "Pizza") + "," + Entry("Tea", "Tea")) +
                        "]}");
        // Pizza is repeated and "Food" is also a word key: the first text counts. The second
        // "Food" topic is a repeat and is ignored.
        fixture.Add(kDir + "wordlist-Farsi.json",
                    R"({"categoryInfo": [)" +
                        Topic("Food", "غذا",
                              Entry("Pizza", "پیتزا") + "," + Entry("Pizza", "دومی") + "," +
                                  Entry("Food", "خوراک") + "," + Entry("Tea", "چای_سبز_")) +
                        "," + Topic("Food", "دوباره", Entry("Rice", "برنج")) + "]}");
        fixture.Add(
            kDir + "wordlist-Finglish.json",
            R"({"categoryInfo": [)" +
                Topic("Food", "ghaza", Entry("Pizza", "pitza") + "," + Entry("Tea", "chai")) +
                "]}");
        // Env is built here rather than in an initialiser so that the word lists are already under
        // the root it is given. Being declared after `fixture`, it is also destroyed before it.
        env = std::make_unique<Env>(fixture.root.string());
        WordConversion::OnDownloadingData().Add([this] { events += "<"; });
        WordConversion::OnDataDownloaded().Add([this] { events += ">"; });
    }

    FixtureResources fixture;
    std::unique_ptr<Env> env;
    std::string events;
};

TEST_F(WordConversionTest, TranslatesWordsAndTopicNames) {
    WordConversion::ReadyAllLanguages();
    struct Case {
        std::string word, lang, cat, shown;
    };
    // Farsi rows expect shaped text, while a word its topic lacks comes back as its own key.
    // "Rice" does so because it stands only in the ignored repeat of "Food".
    const Case cases[] = {
        {"Pizza", "English", "Food", "Pizza"},
        {"Pizza", "Finglish", "Food", "pitza"},
        {"Pizza", "Farsi", "Food", FarsiFormat::ShapeForDisplay("پیتزا")},
        {"Tea", "Farsi", "Food", FarsiFormat::ShapeForDisplay("چای_سبز_")},
        {"Food", "Farsi", "Food", FarsiFormat::ShapeForDisplay("غذا")},
        {"Food", "Finglish", "Food", "ghaza"},
        {"Sushi", "English", "Food", "Sushi"},
        {"Sushi", "Farsi", "Food", "Sushi"},
        {"Sushi", "Finglish", "Food", "Sushi"},
        {"Rice", "Farsi", "Food", "Rice"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WordConversion::GetTranslation(c.word, c.lang, c.cat).name, c.shown)
            << c.word << " in " << c.lang;
    // One ">" per language and nothing from the lookups: a word missing from a topic that exists,
    // such as "Sushi", starts no rebuild.
    EXPECT_EQ(events, ">>>");
}

TEST_F(WordConversionTest, FirstBuildsRaiseOnceAndASecondReadyBuildsNothing) {
    WordConversion::ReadyAllLanguages();
    EXPECT_EQ(events, ">>>");
    EXPECT_EQ(WordConversion::MasterDictionary().size(), 3u);
    EXPECT_EQ(WordConversion::AllUiKeysValue().size(), 3u);
    events.clear();
    WordConversion::ReadyAllLanguages();
    EXPECT_EQ(events, "");
}

TEST_F(WordConversionTest, MissingDictionaryOrTopicIsBuiltOnDemandWithNotifications) {
    EXPECT_EQ(WordConversion::GetTranslation("Tea", "Finglish", "Food").name, "chai");
    EXPECT_EQ(events, "<>");
    events.clear();
    EXPECT_EQ(WordConversion::GetTranslation("Tea", "Finglish", "Food").name, "chai");
    EXPECT_EQ(events, "");
    // A user topic is not in the file: a rebuild from the stored list each time.
    fixture.Add(kDir + "wordlist-Finglish.json", "{}");
    // The topic "Mine" is absent, so this lookup rebuilds Finglish and still falls back to the
    // key. "Tea" then gives "chai" although the file is now empty, and adds no event, which leaves
    // a single "<>".
    EXPECT_EQ(WordConversion::GetTranslation("Mine", "Finglish", "Mine").name, "Mine");
    EXPECT_EQ(WordConversion::GetTranslation("Tea", "Finglish", "Food").name, "chai");
    EXPECT_EQ(events, "<>");
}

TEST_F(WordConversionTest, AMissingOrBrokenFileLeavesOnlyItsLanguageEmpty) {
    std::filesystem::remove(fixture.root / (kDir + "wordlist-Finglish.json"));
    // The array is cut off before it closes, so the English list fails to parse, while the
    // Finglish one is not there at all.
    fixture.Add(kDir + "wordlist-English.json", R"({"categoryInfo": [)");
    WordConversion::ReadyAllLanguages();
    EXPECT_EQ(WordConversion::GetTranslation("Pizza", "Finglish", "Food").name, "Pizza");
    EXPECT_EQ(WordConversion::GetTranslation("Pizza", "English", "Food").name, "Pizza");
    EXPECT_EQ(WordConversion::GetTranslation("Pizza", "Farsi", "Food").name,
              FarsiFormat::ShapeForDisplay("پیتزا"));
}

TEST_F(WordConversionTest, RebuildReplacesTheDictionaryFromTheStoredList) {
    WordConversion::ConstructDictionary("Farsi");
    // An edit made straight in the built dictionary, which the rebuild must discard.
    WordConversion::MasterDictionary()["Farsi"]["Food"]["Pizza"] = "changed";
    fixture.Add(kDir + "wordlist-Farsi.json", "{}");  // not read again
    const WordConversion::TopicMap& rebuilt = WordConversion::ConstructDictionary("Farsi");
    // The dictionary holds the text as the file spells it; shaping appears only in what
    // GetTranslation returns.
    EXPECT_EQ(rebuilt.at("Food").at("Pizza"), "پیتزا");
    EXPECT_EQ(rebuilt.at("Food").at("Food"), "غذا");
    EXPECT_EQ(rebuilt.size(), 1u);
    // One ">" for each of the two ConstructDictionary calls.
    EXPECT_EQ(events, ">>");
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// Asked for at start-up, the dictionaries are built over the frames after the first, one a
// frame; a lookup before its language is built builds it there and then, and the frames skip it.
TEST_F(WordConversionTest, ReadySoonBuildsOneLanguageAFrameAfterTheFirst) {
    platform::Element root;
    root.Add<platform::Element>("Services")->AddBehaviour<WordConversion>();
    platform::Host host(root, env->clock, env->scheduler);
    host.Start();
    WordConversion::ReadyAllLanguagesSoon();
    const auto built = [] { return WordConversion::MasterDictionary().size(); };
    host.Frame(0.016f);
    EXPECT_EQ(built(), 0u);  // the first frame is drawn without them
    host.Frame(0.016f);
    EXPECT_EQ(built(), 1u);
    EXPECT_EQ(WordConversion::GetTranslation("Tea", "Finglish", "Food").name, "chai");
    EXPECT_EQ(events, "><>");  // English in its frame, Finglish on the spot
    host.Frame(0.016f);
    // The lookup had raised the count from 1 to 2, and this frame passes over Finglish to build
    // Farsi, making 3.
    EXPECT_EQ(built(), 3u);
    EXPECT_EQ(WordConversion::GetTranslation("Pizza", "Farsi", "Food").name,
              FarsiFormat::ShapeForDisplay("پیتزا"));
    // Further frames find nothing left to build, so the events stay at four marks.
    for (int i = 0; i < 3; ++i) host.Frame(0.016f);
    EXPECT_EQ(events, "><>>");  // each built once
}

}  // namespace
}  // namespace game
