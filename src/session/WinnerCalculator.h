#pragma once
#include <vector>

namespace game {

// Finds the winning side: the greatest number of correct answers, then the least total time.
// The sorts are the fixed compare-and-exchange steps of a two- or three-side game, which decide
// who wins when sides share both the greatest score and the least time.
class WinnerCalculator {
  public:
    WinnerCalculator(std::vector<int> scores, std::vector<int> index, std::vector<float> time);

    std::vector<int> playerScores;
    std::vector<int> playerIndex;
    std::vector<float> timeDuration;
    std::vector<int> multipleWinnerScores;
    std::vector<int> multipleWinnerIndex;
    std::vector<float> multipleTimeDuration;

    int GetWinner();
    int WinnerFromGreatestScore();
    int WinnerFromLessTime();
    static std::vector<int> RemoveLastIndex(const std::vector<int>& player);

    // Orders keys ascending by the pairs (0, 1), (0, 2), (1, 2) (just (0, 1) for two entries),
    // exchanging only on a strictly greater first key; `along` moves with the keys.
    template <typename Key>
    static void SortAlong(std::vector<Key>& keys, std::vector<int>& along);
};

}  // namespace game
