/*
 * Decides the winner from parallel lists of scores, side numbers and times. GetWinner sorts the
 * scores with their side numbers; a single greatest score wins outright, and a shared one goes on
 * to WinnerFromLessTime. Scores {5, 7, 7} with times {60, 50, 40} leave sides 1 and 2 tied, and
 * side 2 wins with 40.
 */
#include "session/WinnerCalculator.h"

#include <algorithm>
#include <utility>

namespace game {

WinnerCalculator::WinnerCalculator(std::vector<int> scores, std::vector<int> index,
                                   std::vector<float> time)
    : playerScores(std::move(scores)),
      playerIndex(std::move(index)),
      timeDuration(std::move(time)) {}

template <typename Key>
void WinnerCalculator::SortAlong(std::vector<Key>& keys, std::vector<int>& along) {
    // The shorter list sets the limit, so neither is read past its end.
    const size_t n = std::min(keys.size(), along.size());
    // For two or three entries this is exactly (0, 1), then (0, 2), then (1, 2).
    for (size_t i = 0; i + 1 < n; ++i)
        for (size_t j = i + 1; j < n; ++j)
            if (keys[i] > keys[j]) {
                std::swap(keys[i], keys[j]);
                std::swap(along[i], along[j]);
            }
}

// The template's body is in this source file, so the key types used elsewhere must be instantiated
// here.
template void WinnerCalculator::SortAlong<int>(std::vector<int>&, std::vector<int>&);
template void WinnerCalculator::SortAlong<float>(std::vector<float>&, std::vector<int>&);

int WinnerCalculator::GetWinner() { return WinnerFromGreatestScore(); }

int WinnerCalculator::WinnerFromGreatestScore() {
    if (playerScores.empty() || playerIndex.empty()) return 0;
    SortAlong(playerScores, playerIndex);
    const int m = playerScores.back();
    // After the sort the greatest score is last; finding it again among the rest means a tie.
    const std::vector<int> rest = RemoveLastIndex(playerScores);
    if (std::find(rest.begin(), rest.end(), m) == rest.end()) return playerIndex.back();
    for (size_t i = 0; i < playerScores.size() && i < playerIndex.size(); ++i) {
        if (playerScores[i] != m) continue;
        multipleWinnerScores.push_back(m);
        multipleWinnerIndex.push_back(playerIndex[i]);
    }
    return WinnerFromLessTime();
}

int WinnerCalculator::WinnerFromLessTime() {
    // SortAlong never moved timeDuration, so it is still indexed by side number.
    for (int side : multipleWinnerIndex)
        multipleTimeDuration.push_back(
            side >= 0 && side < static_cast<int>(timeDuration.size()) ? timeDuration[side] : 0.f);
    SortAlong(multipleTimeDuration, multipleWinnerIndex);
    return multipleWinnerIndex.empty() ? 0 : multipleWinnerIndex.front();
}

std::vector<int> WinnerCalculator::RemoveLastIndex(const std::vector<int>& player) {
    if (player.empty()) return {};
    return std::vector<int>(player.begin(), player.end() - 1);
}

}  // namespace game
