/*
 * Builds topics in memory and brings a game to the point where a turn can be played. A test makes
 * topics from word lists, constructs the game with its settings, opens a turn with those topics
 * and then reads the word on show. The score board and the preferences are reached through static
 * calls rather than held by the fixture.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "content/Category.h"
#include "preferences/PreferenceManager.h"
#include "session/PlayScreenManager.h"
#include "session/ScoreBoardTwo.h"
#include "test_support/TestGame.h"

namespace turn_test {

// Each word carries the topic's name and language as its own copies, so renaming the topic
// afterwards leaves its words behind. Repeated entries become separate words, and an empty list
// gives a topic without words.
inline game::CategoryPtr Topic(const std::string& name, const std::vector<std::string>& words,
                               bool userMade = true, const std::string& language = "English",
                               const std::string& description = "") {
    auto topic = std::make_shared<game::Category>();
    topic->categoryName = name;
    topic->categoryLanguage = language;
    topic->description = description;
    topic->isEditable = userMade;
    for (const std::string& w : words) {
        auto word = std::make_shared<game::Word>();
        word->name = w;
        word->category = name;
        word->categoryLanguage = language;
        topic->listOfWords.push_back(word);
    }
    return topic;
}

// Counts from 1: stem "w" and count 3 give "w1", "w2", "w3"; a count of zero or less gives an
// empty list.
inline std::vector<std::string> Numbered(const std::string& stem, int count) {
    std::vector<std::string> out;
    for (int i = 1; i <= count; ++i) out.push_back(stem + std::to_string(i));
    return out;
}

// The real game, started, with a game of the given shape initialised as the set-up screens do.
struct TurnGame {
    explicit TurnGame(int wordsPerTurn = 10, int seconds = 60, bool oneVsOne = true, int rounds = 1,
                      int teams = 2, unsigned seed = 7)
        : t("", seed) {
        t.Start();
        game::PreferenceManager::SetNumberWords(wordsPerTurn);
        game::PreferenceManager::SetTimerDurationSeconds(seconds);
        game::PreferenceManager::SetPlayerRounds(rounds);
        game::PreferenceManager::SetTotalPlayers(teams);
        auto& board = game::ScoreBoardTwo::GetInstance();
        board.IsGameOneVsOne(oneVsOne);
        play().StartGame();
        // Takes the preferences as they stand now, so the setters above have to run first.
        board.InitializeGamePlay(true, game::PreferenceManager::Current());
    }
    game::Scene& S() { return t.S(); }
    game::PlayScreenManager& play() { return *t.S().playScreenManager; }
    game::ScoreBoardTwo& board() { return game::ScoreBoardTwo::GetInstance(); }
    // Deals the first word and opens the play screen, as the end of the turn countdown does.
    void OpenTurn(const std::vector<game::CategoryPtr>& topics) {
        play().AssignCategory(topics, 0);
        play().Show();
    }
    // Needs a dealt word, so call OpenTurn first: the current word is dereferenced without a
    // check.
    std::string Word() const {
        return t.game->GetScene().playScreenManager->currentWordShownAtPresent->name;
    }

    test_support::TestGame t;
};

}  // namespace turn_test
