/*
 * Tests the memory of which game last showed each word, and the text form of a saved game, by
 * writing state and reading it back. The history tests install a temporary data folder as the
 * game's, then build another WordHistory on it, so that what the second one knows can only have
 * come from the file. The saved-game test passes text straight from ToText to FromText and needs
 * no folder. Both halves also feed in damaged or outdated data to fix what is refused, moved aside
 * or renamed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/Context.h"
#include "platform/Services.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Resources.h"
#include "session/SavedGame.h"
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

}  // namespace

TEST(WordHistory, KeepsTheLatestGamesOfEachTopicWithinItsBoundAcrossRuns) {
    Folder f;
    {
        WordHistory history;
        history.BeginGame();
        // Fills the topic exactly to its bound, so each new word of the next game has to push out
        // an old one.
        for (size_t i = 0; i < WordHistory::MAX_WORDS_PER_TOPIC; ++i)
            history.Record("Animals", "old " + std::to_string(i));
        history.BeginGame();
        for (int i = 0; i < 10; ++i) history.Record("Animals", "new " + std::to_string(i));
        history.Record("Food", "Pizza");
    }
    // The test never calls Flush, so everything checked here was written by the time the first
    // history went out of scope.
    WordHistory restarted;  // read back from the file
    EXPECT_EQ(restarted.CurrentGame(), 2);
    EXPECT_EQ(restarted.LastShown("Animals", "new 9"), 2);
    EXPECT_EQ(restarted.LastShown("Food", "Pizza"), 2);
    EXPECT_EQ(restarted.LastShown("Food", "Cake"), WordHistory::NEVER);
    // The bound gave way at the oldest: ten of the first game's words are gone.
    int kept = 0;
    // A word that was pushed out no longer answers 1. With a bound of N, N old and 10 new words
    // were recorded, so N - 10 old ones remain; Pizza takes no room because it counts under its
    // own topic.
    for (size_t i = 0; i < WordHistory::MAX_WORDS_PER_TOPIC; ++i)
        kept += restarted.LastShown("Animals", "old " + std::to_string(i)) == 1;
    EXPECT_EQ(kept, static_cast<int>(WordHistory::MAX_WORDS_PER_TOPIC) - 10);
}

TEST(WordHistory, AnUnreadableFileIsMovedAsideAndTheHistoryStartsEmpty) {
    Folder f;
    // This is valid JSON with a string where the game number belongs, so a wrong type counts as
    // unreadable just as broken syntax would.
    ASSERT_TRUE(f.folder.WriteText(WordHistory::FILE_NAME, R"({"version":1,"game":"two"})"));
    WordHistory history;
    EXPECT_TRUE(history.Empty());
    EXPECT_TRUE(f.folder.FileExists(WordHistory::FILE_NAME + ".unreadable-1"));
    history.BeginGame();
    history.Record("Food", "Pizza");
    // Each temporary WordHistory reads the file afresh: Record alone changes only the object in
    // memory, and Flush makes it visible to others.
    EXPECT_EQ(WordHistory().LastShown("Food", "Pizza"), WordHistory::NEVER);  // not yet written
    history.Flush();
    EXPECT_EQ(WordHistory().LastShown("Food", "Pizza"), 1);
}

TEST(SavedGame, PersianWordsAndEveryRecordComeBackAsSaved) {
    game::ScoreBoardTwo board;
    board.IsGameOneVsOne(false);
    board.numberOfTeams = 3;
    board.numberOfRounds = 1;
    board.rounds.emplace_back(3);
    board.languagePreferred = {game::Language::FARSI, game::Language::ENGLISH,
                               game::Language::FINGLISH};
    board.rounds[0].subrounds[0].isThisSubRoundCompleted = game::GAMECYCLE::COMPLETED;
    board.rounds[0].subrounds[0].TotalWordsShown = {{"سیب", 1, true}, {"Kite", 0, false}};
    board.rounds[0].subrounds[0].timeToComplete = 42.5f;
    board.currentActiveSubRound = 1;
    // Moon was shown in no turn of the board, so finding it again proves that the shown words are
    // stored as a list of their own, not rebuilt from the turns.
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
    // One unknown language refuses the whole save; it is not replaced by English as an unknown
    // stored preference is.
    EXPECT_FALSE(game::SavedGame::FromText(file.dump()));

    // A turn marked finished after the cursor cannot have been played in order.
    board.rounds[0].subrounds[2].isThisSubRoundCompleted = game::GAMECYCLE::COMPLETED;
    // The cursor is at turn 1 while turn 2 is marked finished. ToText writes such a board without
    // objecting; the check is made on reading.
    EXPECT_FALSE(game::SavedGame::FromText(game::SavedGame::ToText(board, {})));
}

TEST(WordHistory, WordsARenamedKeyStoredFollowToTheirNewKeys) {
    Folder f;
    test_support::TempDir assets;
    std::filesystem::create_directories(assets.path + "/XMLSerialization/gamedefault");
    std::ofstream(assets.path + "/XMLSerialization/gamedefault/RenamedKeys.json")
        << R"({"topics": {"Treats": "Snacks"}, "words": {"Snacks": {"Jelly": "Jello"}}})";
    platform::DiskResources resources(assets.path);
    // Starts from the installed services so that the data folder set by Folder stays in place; a
    // new Services would lose it.
    platform::Services s = platform::Services::Get();
    s.resources = &resources;
    platform::Services::Install(s);
    ASSERT_TRUE(f.folder.WriteText(
        WordHistory::FILE_NAME,
        R"({"version":1,"game":3,"topics":{"Treats":{"Jelly":2,"Cake":3},"Snacks":{"Jello":1}}})"));
    // The topic is renamed first and the word is then looked up under the new topic: Treats/Jelly
    // becomes Snacks/Jelly, then Snacks/Jello, where game 2 beats the stored 1. Cake has no word
    // entry, so it only changes topic and keeps 3.
    WordHistory history;
    EXPECT_EQ(history.LastShown("Snacks", "Jello"), 2) << "the later of the old and the new key";
    EXPECT_EQ(history.LastShown("Snacks", "Cake"), 3);
    EXPECT_EQ(history.LastShown("Treats", "Jelly"), WordHistory::NEVER);
}
