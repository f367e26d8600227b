#pragma once
#include <string>
#include <vector>

namespace game {

// The states and records the score board keeps, apart from the board itself: screens that pass
// a state or show a record need not rebuild with every change to the board.
enum class GAMECYCLE { INPROGRESS = 0, COMPLETED = 1, NOTSTARTED = 2, NOTCOMPLETED = 3 };
enum class GAMESTATES {
    RESUME = 0,
    PAUSE = 1,
    FIRSTCATEGORYSELECTION = 2,
    TURN = 3,
    CATEGORYSELECTION = 4,
    ROUND = 5,
    SUBROUND = 6,
    RESULT = 7
};
enum class WINNER { WINNER = 0, NOTWINNER = 1 };

// One answered word.
struct WordRecords {
    std::string word;
    int scoreAwarded = 0;
    bool isCorrectlyAnswered = false;
};

// One side's turn in one round.
struct SubRound {
    GAMECYCLE isThisSubRoundCompleted = GAMECYCLE::NOTSTARTED;
    std::vector<WordRecords> TotalWordsShown;
    float timeToComplete = 0;
};

struct Round {
    explicit Round(int numberOfSides) : subrounds(numberOfSides) {}
    GAMECYCLE isThisRoundCompleted = GAMECYCLE::NOTSTARTED;
    std::vector<SubRound> subrounds;
};

}  // namespace game
