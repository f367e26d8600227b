#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "preferences/Language.h"
#include "session/ScoreRecords.h"

namespace platform {
class IDataFolder;
}

namespace game {

class ScoreBoardTwo;

// The game in progress, kept in the data folder so that a call, a dropped tab or a flat battery
// does not lose it: the mode and settings, the sides' languages, every turn's records, the
// cursor and the words already shown. Written whole and atomically after every answer and every
// finished turn; removed when the game ends.
class SavedGame {
  public:
    static inline const std::string FILE_NAME = "savedgame.json";
    // Raised whenever the layout of the file changes; a file of another version is set aside.
    static constexpr int VERSION = 1;

    struct State {
        bool oneVsOne = true;
        int numberOfTeams = 2;
        int numberOfRounds = 1;
        int timerValueInSeconds = 60;
        int numberOfWordsPerSubRound = 2;
        int currentActiveRound = 0;
        int currentActiveSubRound = 0;
        std::vector<Round> rounds;
        std::array<Language, 3> languagePreferred{Language::ENGLISH, Language::ENGLISH,
                                                  Language::ENGLISH};
        std::vector<std::string> shownWords;
    };

    // Each file operation works in the given data folder; without one nothing is kept.
    // Writes the board and the words shown so far; false (and logged) when the write failed.
    static bool Save(platform::IDataFolder* folder, const ScoreBoardTwo& board,
                     const std::vector<std::string>& shownWords);
    // Deletes the saved game.
    static void Forget(platform::IDataFolder* folder);
    // Reads the saved game. A file that is damaged, of another version or that does not describe
    // a game that can go on is moved aside and reads as none.
    static std::optional<State> Load(platform::IDataFolder* folder);
    // Puts the saved game on the board, at the start of the interrupted turn: that turn's answers
    // so far are dropped and its actor plays it again from the topic choice.
    static void Apply(const State& state, ScoreBoardTwo& board);
    // Whether a saved game exists, as last checked with Load or changed by Save and Forget;
    // cheap enough for every frame.
    static bool Available();

    static std::string ToText(const ScoreBoardTwo& board,
                              const std::vector<std::string>& shownWords);
    static std::optional<State> FromText(const std::string& text);
};

}  // namespace game
