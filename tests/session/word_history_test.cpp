#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/Context.h"
#include "platform/Services.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Resources.h"
#include "session/SavedGame.h"
#include "session/ScoreBoardTwo.h"
#include "session/WordHistory.h"
#include "test_support/TempDir.h"

using game::WordHistory;

namespace {

// A data folder installed as the game's, in a context of its own.
struct Folder {
    // Member order matters: dir is built first because folder takes its path, and the installation
    // in the body runs once every member exists.
    Folder() : folder(dir.path) {
        platform::Services s;
        s.dataFolder = &folder;
        platform::Services::Install(s);
    }
    // Takes the pointer to folder out of the services before the members are destroyed, since the
    // body of a destructor runs ahead of them.
    ~Folder() { platform::Services::Install({}); }
    test_support::TempDir dir;
    platform::DiskDataFolder folder;
    platform::Context context;
};

// A board of one round for a saved game.
void OneRound(game::ScoreBoardTwo& board, bool oneVsOne, int teams) {
    board.IsGameOneVsOne(oneVsOne);
    board.numberOfTeams = teams;
    board.numberOfRounds = 1;
    board.rounds.emplace_back(teams);
}

}  // namespace

TEST(WordHistory, KeepsTheLatestGamesOfEachTopicWithinItsBoundAcrossRuns) {
    Folder f;
    {
        WordHistory history(&f.folder);
        history.BeginGame();
        for (size_t i = 0; i < WordHistory::MAX_WORDS_PER_TOPIC; ++i)
            history.Record("Animals", "old " + std::to_string(i));
        history.BeginGame();
        for (int i = 0; i < 10; ++i) history.Record("Animals", "new " + std::to_string(i));
        history.Record("Food", "Pizza");
    }
    WordHistory restarted(&f.folder);  // read back from the file
    EXPECT_EQ(restarted.CurrentGame(), 2);
    EXPECT_EQ(restarted.LastShown("Animals", "new 9"), 2);
    EXPECT_EQ(restarted.LastShown("Food", "Pizza"), 2);
    EXPECT_EQ(restarted.LastShown("Food", "Cake"), WordHistory::NEVER);
    // The bound gave way at the oldest: ten of the first game's words are gone.
    int kept = 0;
    for (size_t i = 0; i < WordHistory::MAX_WORDS_PER_TOPIC; ++i)
        kept += restarted.LastShown("Animals", "old " + std::to_string(i)) == 1;
    EXPECT_EQ(kept, static_cast<int>(WordHistory::MAX_WORDS_PER_TOPIC) - 10);
}

TEST(WordHistory, AnUnreadableFileIsMovedAsideAndTheHistoryStartsEmpty) {
    Folder f;
    ASSERT_TRUE(f.folder.WriteText(WordHistory::FILE_NAME, R"({"version":1,"game":"two"})"));
    WordHistory history(&f.folder);
    EXPECT_TRUE(history.Empty());
    EXPECT_TRUE(f.folder.FileExists(WordHistory::FILE_NAME + ".unreadable-1"));
    history.BeginGame();
    history.Record("Food", "Pizza");
    EXPECT_EQ(WordHistory(&f.folder).LastShown("Food", "Pizza"),
              WordHistory::NEVER);  // not yet written
    history.Flush();
    EXPECT_EQ(WordHistory(&f.folder).LastShown("Food", "Pizza"), 1);
}

TEST(SavedGame, PersianWordsAndEveryRecordComeBackAsSaved) {
    game::ScoreBoardTwo board;
    OneRound(board, false, 3);
    board.languagePreferred = {game::Language::FARSI, game::Language::ENGLISH,
                               game::Language::FINGLISH};
    board.rounds[0].subrounds[0].isThisSubRoundCompleted = game::GAMECYCLE::COMPLETED;
    board.rounds[0].subrounds[0].TotalWordsShown = {{"سیب", 1, true}, {"Kite", 0, false}};
    board.rounds[0].subrounds[0].timeToComplete = 42.5f;
    board.currentActiveSubRound = 1;
    const std::string text = game::SavedGame::ToText(board, {"سیب", "Kite", "Moon"});
    // The file spells the languages by their stored names.
    nlohmann::json file = nlohmann::json::parse(text);
    EXPECT_EQ(file["languagePreferred"], nlohmann::json({"Farsi", "English", "Finglish"}));
    const auto state = game::SavedGame::FromText(text);
    ASSERT_TRUE(state);
    EXPECT_FALSE(state->oneVsOne);
    EXPECT_EQ(state->numberOfTeams, 3);
    EXPECT_EQ(state->currentActiveSubRound, 1);
    EXPECT_EQ(state->languagePreferred, board.languagePreferred);
    const auto& turn = state->rounds[0].subrounds[0];
    ASSERT_EQ(turn.TotalWordsShown.size(), 2u);
    EXPECT_EQ(turn.TotalWordsShown[0].word, "سیب");
    EXPECT_TRUE(turn.TotalWordsShown[0].isCorrectlyAnswered);
    EXPECT_EQ(turn.TotalWordsShown[1].scoreAwarded, 0);
    EXPECT_FLOAT_EQ(turn.timeToComplete, 42.5f);
    EXPECT_EQ(state->shownWords, (std::vector<std::string>{"سیب", "Kite", "Moon"}));

    // A side in a language the game does not have cannot be played on.
    file["languagePreferred"][1] = "Klingon";
    EXPECT_FALSE(game::SavedGame::FromText(file.dump()));

    // A turn marked finished after the cursor cannot have been played in order.
    board.rounds[0].subrounds[2].isThisSubRoundCompleted = game::GAMECYCLE::COMPLETED;
    EXPECT_FALSE(game::SavedGame::FromText(game::SavedGame::ToText(board, {})));
}

TEST(WordHistory, WordsARenamedKeyStoredFollowToTheirNewKeys) {
    Folder f;
    test_support::TempDir assets;
    std::filesystem::create_directories(assets.path + "/XMLSerialization/gamedefault");
    std::ofstream(assets.path + "/XMLSerialization/gamedefault/RenamedKeys.json")
        << R"({"topics": {"Treats": "Snacks"}, "words": {"Snacks": {"Jelly": "Jello"}}})";
    platform::DiskResources resources(assets.path);
    platform::Services s = platform::Services::Get();
    s.resources = &resources;
    platform::Services::Install(s);
    ASSERT_TRUE(f.folder.WriteText(
        WordHistory::FILE_NAME,
        R"({"version":1,"game":3,"topics":{"Treats":{"Jelly":2,"Cake":3},"Snacks":{"Jello":1}}})"));
    WordHistory history(&f.folder);
    EXPECT_EQ(history.LastShown("Snacks", "Jello"), 2) << "the later of the old and the new key";
    EXPECT_EQ(history.LastShown("Snacks", "Cake"), 3);
    EXPECT_EQ(history.LastShown("Treats", "Jelly"), WordHistory::NEVER);
}

// No file can stop the game: a value of the wrong type or outside its range reads as damaged,
// and the file is set aside.
TEST(WordHistory, MistypedOrOutOfRangeFilesAreSetAsideWithoutThrowing) {
    const char* const files[] = {
        R"({"version":"1","game":3,"topics":{}})",
        R"({"version":1.4e21,"game":3,"topics":{}})",
        R"({"version":4294967297,"game":3,"topics":{}})",
        R"({"version":1,"game":4294967298,"topics":{}})",
        R"({"version":1,"game":-2,"topics":{}})",
        R"({"version":1,"game":2.5,"topics":{}})",
        R"({"version":1,"game":18446744073709551615,"topics":{}})",
        R"({"version":1,"game":3,"topics":[]})",
        R"({"version":1,"game":3,"topics":{"Food":[1]}})",
        R"([1,2])",
    };
    for (const char* text : files) {
        SCOPED_TRACE(text);
        Folder f;
        ASSERT_TRUE(f.folder.WriteText(WordHistory::FILE_NAME, text));
        WordHistory history(&f.folder);
        EXPECT_NO_THROW(EXPECT_TRUE(history.Empty()));
        EXPECT_EQ(history.CurrentGame(), 0);
        EXPECT_TRUE(f.folder.FileExists(WordHistory::FILE_NAME + ".unreadable-1"));
    }
    // Entries of a readable file that no game could have written are skipped, the rest kept.
    Folder f;
    ASSERT_TRUE(f.folder.WriteText(
        WordHistory::FILE_NAME,
        R"({"version":1,"game":3,"topics":{"Food":{"Pizza":2,"Cake":4294967298,"Tea":-1,)"
        R"("Soup":9,"Rice":1.5,"Pie":"2"}}})"));
    WordHistory history(&f.folder);
    EXPECT_EQ(history.LastShown("Food", "Pizza"), 2);
    for (const char* word : {"Cake", "Tea", "Soup", "Rice", "Pie"})
        EXPECT_EQ(history.LastShown("Food", word), WordHistory::NEVER) << word;
    EXPECT_FALSE(f.folder.FileExists(WordHistory::FILE_NAME + ".unreadable-1"));
}

// The count of games goes on past the largest int without wrapping, and the order of the games
// remembered stays as it was.
TEST(WordHistory, TheGameCountGoesOnPastTheLargestInt) {
    Folder f;
    ASSERT_TRUE(f.folder.WriteText(
        WordHistory::FILE_NAME,
        R"({"version":1,"game":2147483647,"topics":{"Food":{"Old":5,"Last":2147483647}}})"));
    {
        WordHistory history(&f.folder);
        history.BeginGame();
        EXPECT_GT(history.CurrentGame(), history.LastShown("Food", "Last"));
        EXPECT_GT(history.LastShown("Food", "Last"), history.LastShown("Food", "Old"));
        EXPECT_GT(history.LastShown("Food", "Old"), WordHistory::NEVER);
        history.Record("Food", "New");
    }
    WordHistory restarted(&f.folder);
    EXPECT_EQ(restarted.LastShown("Food", "New"), restarted.CurrentGame());
    EXPECT_GT(restarted.LastShown("Food", "New"), restarted.LastShown("Food", "Last"));
    EXPECT_FALSE(f.folder.FileExists(WordHistory::FILE_NAME + ".unreadable-1"));
}

// A history of many topics (written by hand or by another program) is cut to its bound at once,
// in time linear in its size: 50,000 topics took minutes when each erase scanned them all.
TEST(WordHistory, AHugeHistoryIsBoundedQuicklyAtTheFirstRecordedWord) {
    Folder f;
    std::string text = R"({"version":1,"game":50000,"topics":{)";
    constexpr int kTopics = 50000;
    for (int i = 0; i < kTopics; ++i)
        text += (i ? "," : "") + std::string("\"T") + std::to_string(i) +
                "\":{\"w\":" + std::to_string(i + 1) + "}";
    text += "}}";
    ASSERT_TRUE(f.folder.WriteText(WordHistory::FILE_NAME, text));
    const auto start = std::chrono::steady_clock::now();
    {
        WordHistory history(&f.folder);
        history.BeginGame();
        history.Record("Food", "Pizza");
        history.Record("Food", "Cake");
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(seconds, 10.0);
    WordHistory restarted(&f.folder);
    EXPECT_EQ(restarted.LastShown("Food", "Pizza"), kTopics + 1);
    // The most recently played topics are the ones kept.
    EXPECT_EQ(restarted.LastShown("T" + std::to_string(kTopics - 1), "w"), kTopics);
    EXPECT_EQ(restarted.LastShown("T" + std::to_string(kTopics - 60), "w"), WordHistory::NEVER);
    EXPECT_EQ(restarted.LastShown("T0", "w"), WordHistory::NEVER);
}

// Numbers outside what a field can hold make a saved game damaged rather than wrap into one
// that looks fine (4294967297 teams read as 1), and what the game writes it can read back.
TEST(SavedGame, NumbersOutOfRangeReadAsDamagedAndEveryWrittenTimeReadsBack) {
    game::ScoreBoardTwo board;
    OneRound(board, true, 2);
    board.rounds[0].subrounds[0].isThisSubRoundCompleted = game::GAMECYCLE::COMPLETED;
    board.rounds[0].subrounds[0].TotalWordsShown = {{"Kite", 1, true}};
    board.rounds[0].subrounds[0].timeToComplete = 12.5f;
    board.currentActiveSubRound = 1;
    const nlohmann::json good = nlohmann::json::parse(game::SavedGame::ToText(board, {"Kite"}));
    ASSERT_TRUE(game::SavedGame::FromText(good.dump()));
    const struct {
        const char* pointer;
        nlohmann::json value;
    } cases[] = {
        {"/version", 4294967297u},
        {"/version", 1.4e21},
        {"/version", 1.0},
        {"/numberOfTeams", 4294967298u},
        {"/numberOfTeams", -4294967294LL},
        {"/numberOfRounds", 18446744073709551615u},
        {"/currentActiveSubRound", 4294967297u},
        {"/rounds/0/status", 4294967296u},
        {"/rounds/0/turns/0/status", 4294967299u},
        {"/rounds/0/turns/0/timeToComplete", 1e39},
        {"/rounds/0/turns/0/timeToComplete", -5},
        {"/rounds/0/turns/0/timeToComplete", nullptr},
        {"/rounds/0/turns/0/records/0/score", 4294967297u},
    };
    for (const auto& c : cases) {
        nlohmann::json bad = good;
        bad[nlohmann::json::json_pointer(c.pointer)] = c.value;
        EXPECT_FALSE(game::SavedGame::FromText(bad.dump())) << c.pointer << " = " << c.value;
    }
    // A time no turn can take in memory is still written as one the reader takes.
    for (const float odd : {std::numeric_limits<float>::infinity(), 3e38f, -1.f,
                            std::numeric_limits<float>::quiet_NaN()}) {
        board.rounds[0].subrounds[0].timeToComplete = odd;
        EXPECT_TRUE(game::SavedGame::FromText(game::SavedGame::ToText(board, {}))) << odd;
    }
}
