// Every reader of a file the game reads, over a seeded table of mutated files: bytes flipped,
// put in, taken out and cut, and values of the wrong type or range put in place of the right
// ones. No reader may throw, and what the game writes back after reading must read back whole:
// a file that survives one start must survive the next.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "content/ContentTestEnv.h"
#include "content/RenamedKeys.h"
#include "content/XMLFileSaver.h"
#include "platform/storage/PreferenceStore.h"
#include "session/SavedGame.h"
#include "session/ScoreBoardTwo.h"
#include "session/WordHistory.h"

namespace game {
namespace {

// CHARADES_FUZZ_MUTANTS runs a longer table by hand (the suite's is sized for CI).
const int kMutantsPerReader = [] {
    // The number is worked out once, before any test runs. atoi gives 0 for text that is not a
    // number, so a word, "0" or a negative value all fall back to 1500.
    const char* n = std::getenv("CHARADES_FUZZ_MUTANTS");
    return n && std::atoi(n) > 0 ? std::atoi(n) : 1500;
}();

// Values that have broken readers: wrong types, numbers past int, float and double.
const std::vector<std::string> kValues = {"4294967297",
                                          "18446744073709551615",
                                          "-9223372036854775808",
                                          "1.4e21",
                                          "1e39",
                                          "-1",
                                          "0",
                                          "2.5",
                                          "null",
                                          "true",
                                          "\"\"",
                                          "[]",
                                          "{}",
                                          "\"2\"",
                                          "[1, {}]",
                                          "\"\\ud800\"",
                                          "\"\\udfff\""};
// ... and pieces of text: escapes and bytes the parser refuses or stops at, stray punctuation.
const std::vector<std::string> kTokens = [] {
    // Starts from a copy of kValues, which must stay defined above this table: globals of one
    // source file are initialised from top to bottom.
    std::vector<std::string> tokens = kValues;
    // The NUL byte is built with a count because a string made from a plain literal would end at
    // the NUL and come out empty.
    for (const std::string& t :
         {std::string("\\u"), std::string(1, '\0'), std::string("\xEF\xBB\xBF"),
          std::string("\xFF"), std::string("\"x\":"), std::string(","), std::string("]"),
          std::string("}"), std::string("\"")})
        tokens.push_back(t);
    return tokens;
}();

// Makes damaged copies of a seed text. The generator is seeded by the caller, so a run repeats
// with the same library, and each test owns a Mutator with its own seed, so adding draws to one
// test leaves the mutants of the others alone.
class Mutator {
  public:
    explicit Mutator(unsigned seed) : random_(seed) {}

    std::string Text(const std::string& seed) {
        std::string text = seed;
        // One to three edits, each made on the result of the one before, so a later edit can fall
        // inside an earlier one.
        const int steps = 1 + Pick(3);
        for (int i = 0; i < steps; ++i) {
            // An earlier cut can leave nothing, and Pick(0) would ask for a number between 0 and
            // -1. Position 0 is still valid for the insert, erase and resize below.
            const size_t at = text.empty() ? 0 : Pick(static_cast<int>(text.size()));
            switch (Pick(5)) {
                case 0:
                    if (!text.empty()) text[at] = static_cast<char>(Pick(256));
                    break;
                case 1:
                    text.insert(at, kTokens[Pick(static_cast<int>(kTokens.size()))]);
                    break;
                case 2:
                    // Takes out one to eight bytes. erase stops at the end of the text, so a count
                    // that reaches past it does no harm.
                    text.erase(at, 1 + Pick(8));
                    break;
                case 3:
                    // Everything from the chosen position on is dropped. With position 0 the text
                    // becomes empty, a case the readers must take too.
                    text.resize(at);
                    break;
                default:
                    // Doubles a piece of 1 to 16 bytes in place: "abcd" with position 1 and length
                    // 2 becomes "abcbcd". This is how repeated keys and brackets come about.
                    text.insert(at, text.substr(at, 1 + Pick(16)));
                    break;
            }
        }
        return text;
    }

    // One value somewhere in the document replaced by a token that is valid JSON.
    std::string Value(const std::string& seed) {
        // The seed has to be valid JSON, since a parse error here would leave the test as an
        // exception. Parsing also means the result comes out compact and with its object keys
        // sorted, unlike the seed.
        nlohmann::json j = nlohmann::json::parse(seed);
        std::vector<nlohmann::json*> nodes;
        // The pointers lead into j itself, so nothing may be added to or removed from j until one
        // of them has been used. The root is among them, which keeps the list from being empty and
        // lets the whole document be replaced.
        Collect(j, nodes);
        // Put in as text: some of the values are ones the parser itself refuses.
        const std::string mark = "\x01mark\x01";
        *nodes[Pick(static_cast<int>(nodes.size()))] = mark;
        std::string text = j.dump();
        const std::string quoted = nlohmann::json(mark).dump();
        // With the seed {"a":1}, the 1 picked and the value 1e39, the text becomes {"a":1e39}. The
        // mark is put in exactly once, so the first match is the right one.
        text.replace(text.find(quoted), quoted.size(),
                     kValues[Pick(static_cast<int>(kValues.size()))]);
        return text;
    }

    std::string Any(const std::string& seed) { return Pick(2) ? Text(seed) : Value(seed); }

  private:
    // The distribution includes both ends, hence n - 1. n must be at least 1.
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    // Lists a node before its children, at every depth. Walking an object gives its values and not
    // its keys, so Value never changes a key; only Text can do that.
    static void Collect(nlohmann::json& j, std::vector<nlohmann::json*>& nodes) {
        nodes.push_back(&j);
        if (j.is_structured())
            for (auto& child : j) Collect(child, nodes);
    }
    std::mt19937 random_;
};

// Two topics that differ in name but hold the same Word objects, because copying a Category copies
// its list of pointers. The Farsi name puts multi-byte characters in the file, which a single-byte
// edit can split.
Data SeedTopics() {
    auto topic = std::make_shared<Category>();
    topic->categoryName = "Camp";
    topic->categoryLanguage = "English";
    topic->isEditable = true;
    for (const char* name : {"Tent", "Fire", "چادر"}) {
        auto word = std::make_shared<Word>();
        word->name = name;
        word->category = "Camp";
        topic->listOfWords.push_back(word);
    }
    Data data;
    data.allCategoriesWithWords.listOfCategories = {topic, std::make_shared<Category>(*topic)};
    data.allCategoriesWithWords.listOfCategories[1]->categoryName = "Beach";
    return data;
}

TEST(ReadersFuzz, TopicFilesNeverThrowAndWhatIsReadWritesBackWhole) {
    const std::string seed = XMLFileSaver::TopicFileText(SeedTopics(), true);
    Mutator m(1);
    for (int i = 0; i < kMutantsPerReader; ++i) {
        const std::string text = m.Any(seed);
        XMLFileSaver::ParseOutcome outcome;
        Data data;
        ASSERT_NO_THROW(data = XMLFileSaver::ParseTopicFile(text, &outcome))
            << testing::PrintToString(text);
        // The damaged text cannot be compared with what is written, as the reader may have dropped
        // parts of it. So the first written text is the standard: read and written once more, it
        // must come out the same and count as an exact shape.
        const std::string written = XMLFileSaver::TopicFileText(data, true);
        XMLFileSaver::ParseOutcome again;
        const Data reread = XMLFileSaver::ParseTopicFile(written, &again);
        EXPECT_TRUE(again.exactShape) << testing::PrintToString(text);
        EXPECT_EQ(XMLFileSaver::TopicFileText(reread, true), written)
            << testing::PrintToString(text);
    }
}

TEST(ReadersFuzz, TextAndTranslationFilesNeverThrow) {
    MasterCategoryList list;
    Keyvaluecategorylist topic;
    topic.category = UIValues("Food", "غذا");
    topic.languageValues.emplace_back("Pizza", "پیتزا");
    list.categoryInfo = {topic, topic};
    const std::string lists = XMLFileSaver::TranslationFileText(list, true);
    const std::string texts =
        R"({"languageValues": [{"key": "Play", "value": "بازی", "description": ""}]})";
    const std::string renamed =
        R"({"topics": {"Treats": "Snacks"}, "words": {"Snacks": {"Jelly": "Jello"}}})";
    Mutator m(2);
    for (int i = 0; i < kMutantsPerReader; ++i) {
        // All three mutants come from one generator, in the order a, b, c. Changing the order or
        // adding a fourth gives every later round other mutants.
        const std::string a = m.Any(lists), b = m.Any(texts), c = m.Any(renamed);
        EXPECT_NO_THROW(XMLFileSaver::ParseMasterCategoryList(a)) << testing::PrintToString(a);
        EXPECT_NO_THROW(XMLFileSaver::ParseUIKeysValue(b)) << testing::PrintToString(b);
        EXPECT_NO_THROW(RenamedKeys::Parse(c)) << testing::PrintToString(c);
    }
}

TEST(ReadersFuzz, SavedGamesNeverThrowAndOneThatReadsIsWrittenSoItReadsAgain) {
    ScoreBoardTwo board;
    board.IsGameOneVsOne(false);
    board.numberOfTeams = 3;
    board.numberOfRounds = 2;
    // Two rounds of three, to agree with numberOfRounds and numberOfTeams above. The lines below
    // fill the first subround and make the second the active one, so the seed is a game stopped
    // midway.
    board.rounds = {Round(3), Round(3)};
    board.rounds[0].subrounds[0].isThisSubRoundCompleted = GAMECYCLE::COMPLETED;
    board.rounds[0].subrounds[0].TotalWordsShown = {{"Kite", 1, true}, {"Moon", 0, false}};
    board.rounds[0].subrounds[0].timeToComplete = 42.5f;
    board.currentActiveSubRound = 1;
    const std::string seed = SavedGame::ToText(board, {"Kite", "Moon"});
    Mutator m(3);
    int read = 0;
    for (int i = 0; i < kMutantsPerReader; ++i) {
        const std::string text = m.Any(seed);
        std::optional<SavedGame::State> state;
        ASSERT_NO_THROW(state = SavedGame::FromText(text)) << testing::PrintToString(text);
        // Refusing a damaged game is a good answer. Only a game that was accepted has to survive
        // being applied to a new board and written again.
        if (!state) continue;
        ++read;
        ScoreBoardTwo resumed;
        SavedGame::Apply(*state, resumed);
        EXPECT_TRUE(SavedGame::FromText(SavedGame::ToText(resumed, state->shownWords)))
            << testing::PrintToString(text);
    }
    // Without this the test would also pass if every mutant were refused and the write-back never
    // ran.
    EXPECT_GT(read, 0);
}

// The two files read from the data folder at start-up, read, written and read again.
TEST(ReadersFuzz, SettingsAndWordHistoryNeverThrowAndSurviveTheirNextSave) {
    testenv::Env env;
    const std::string settings =
        R"({"NUMBEROFROUNDS": 3, "ACTIVELANGUAGE": "Farsi", "NEW": [true, 0.5]})";
    const std::string history =
        R"({"version":1,"game":3,"topics":{"Food":{"Pizza":2,"Cake":3},"Toys":{"Kite":1}}})";
    Mutator m(4);
    // A tenth of the rounds, as each one writes and reads real files: 150 by default. The division
    // drops the remainder, so a setting below 10 runs none.
    for (int i = 0; i < kMutantsPerReader / 10; ++i) {
        const std::string s = m.Any(settings), h = m.Any(history);
        ASSERT_TRUE(env.folder.WriteText("fuzz-settings.json", s));
        ASSERT_TRUE(env.folder.WriteText(WordHistory::FILE_NAME, h));
        // The store lives only inside this block, so the check further down has to get the value 5
        // from the file and not from this object.
        ASSERT_NO_THROW({
            platform::PreferenceStore store(env.folder, "fuzz-settings.json");
            store.GetInt("NUMBEROFROUNDS", 2);
            store.SetInt("NUMBEROFWORDS", 5);
        }) << testing::PrintToString(s);
        ASSERT_NO_THROW({
            WordHistory first(&env.folder);
            first.Empty();
            first.BeginGame();
            first.Record("Food", "Soup");
        }) << testing::PrintToString(h);
        // What was written reads back without being set aside.
        std::filesystem::remove_all(env.dataRoot / "fuzz-aside");
        // Files set aside by the first read are legitimate and are moved out of the way here. The
        // folder is made anew each round so that names from the round before cannot clash.
        std::filesystem::create_directories(env.dataRoot / "fuzz-aside");
        for (const auto& e : std::filesystem::directory_iterator(env.dataRoot))
            if (e.path().filename().string().find(".unreadable-") != std::string::npos)
                std::filesystem::rename(e.path(),
                                        env.dataRoot / "fuzz-aside" / e.path().filename());
        {
            platform::PreferenceStore store(env.folder, "fuzz-settings.json");
            EXPECT_EQ(store.GetInt("NUMBEROFWORDS", 0), 5) << testing::PrintToString(s);
            WordHistory second(&env.folder);
            // At least 1 and not an exact number, because the game number in the file may itself
            // have been changed by the mutation.
            EXPECT_GE(second.LastShown("Food", "Soup"), 1) << testing::PrintToString(h);
        }
        // With the earlier ones moved away the number 1 is free again, so a file of this name
        // could only come from the second read, which met what the game itself had written.
        EXPECT_FALSE(env.folder.FileExists("fuzz-settings.json.unreadable-1"));
        EXPECT_FALSE(env.folder.FileExists(WordHistory::FILE_NAME + ".unreadable-1"));
    }
}

}  // namespace
}  // namespace game
