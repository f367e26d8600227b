/*
 * Closes the finished game and shows its outcome. Showing the screen drops the saved game, then
 * the records on the score board are added up per side over all rounds. The totals go to the
 * winner search and into one fresh row per side. Replay sets the board up again and returns to the
 * topic choice.
 */
#include "session/ResultScreenManager.h"

#include <string>

#include "localisation/UILocalizationManager.h"
#include "localisation/UiKey.h"
#include "platform/ui/Element.h"
#include "presentation/Required.h"
#include "session/PlayerScoreView.h"
#include "session/SavedGame.h"
#include "session/ScoreBoardTwo.h"
#include "session/WinnerCalculator.h"

namespace game {

void ResultScreenManager::onShow() {
    board_.gameInProgress = false;
    // A game that has reached its results must not be offered for continuing, so its save goes
    // before anything is computed.
    SavedGame::Forget(dataFolder_);
    numberOfPlayers = preferences_.GetTotalPlayers();
    CalculateResult(numberOfPlayers);
}

void ResultScreenManager::CalculateResult(int playerNumber) {
    // Rows are added to the holder further down, so those of an earlier computation have to go
    // first or they would stay above the new ones.
    DestroyPreviousTransform();
    // A negative count would turn into a huge unsigned size in the assign calls below.
    if (playerNumber < 0) playerNumber = 0;
    const auto& rounds = board_.rounds;
    playerIndex.assign(playerNumber, 0);
    tempScoreArray.assign(playerNumber, 0);
    tempScoreWrongArray.assign(playerNumber, 0);
    timeOfPlayer.assign(playerNumber, 0.f);
    for (int i = 0; i < playerNumber; ++i) {
        int correct = 0, wrong = 0;
        float time = 0;
        for (const Round& round : rounds) {
            // A side the grid does not have (the preference changed behind the game) counts 0.
            if (i >= static_cast<int>(round.subrounds.size())) continue;
            const SubRound& turn = round.subrounds[i];
            // The conditional picks which counter to raise. Records marked correct, correct, wrong
            // give correct = 2 and wrong = 1; the score stored in each record is not used.
            for (const WordRecords& record : turn.TotalWordsShown)
                (record.isCorrectlyAnswered ? correct : wrong) += 1;
            time += turn.timeToComplete;
        }
        tempScoreArray[i] = correct;
        tempScoreWrongArray[i] = wrong;
        timeOfPlayer[i] = time;
        playerIndex[i] = i;
    }
    InstantiatePlayerScoreView(playerNumber, tempScoreArray, playerIndex, timeOfPlayer,
                               tempScoreWrongArray);
}

void ResultScreenManager::InstantiatePlayerScoreView(int playerNumber,
                                                     const std::vector<int>& scores,
                                                     const std::vector<int>& index,
                                                     const std::vector<float>& times,
                                                     const std::vector<int>& wrongs) {
    // The winner search reorders its own copies; the rows follow side order.
    WinnerCalculator calculator(scores, index, times);
    const int w = calculator.GetWinner();
    // Without a row template the totals remain in the fields, but no rows are made.
    if (!instancePlayerScoreViewHolder || !templatePlayerScoreView) return;
    const bool oneVsOne = board_.IsGameOneVsOne();
    for (int i = 0; i < playerNumber; ++i) {
        PlayerScoreView* row = templatePlayerScoreView(*instancePlayerScoreViewHolder);
        if (!row) continue;
        const std::string name =
            UILocalizationManager::ins
                ? UILocalizationManager::ins->GetAppropriateText(
                      oneVsOne ? UiKey("Player") : UiKey("Team"), i + 1)
                : std::string(oneVsOne ? "Player " : "Team ") + std::to_string(i + 1);
        // The number of correct words is passed twice, as the correct count and as the total
        // score, so wrong words do not lower the total.
        row->SetData(name, std::to_string(scores[i]), std::to_string(wrongs[i]),
                     std::to_string(scores[i]), i == w ? WINNER::WINNER : WINNER::NOTWINNER,
                     times[i]);
    }
}

void ResultScreenManager::DestroyPreviousTransform() {
    Required(instancePlayerScoreViewHolder, "ResultScreenManager::instancePlayerScoreViewHolder")
        ->DestroyChildren();
}

void ResultScreenManager::ReplayGame() {
    // The board is reset before the topic choice opens, so that the choice starts on the new game
    // and not on the finished one.
    board_.InitializeGamePlay(false, preferences_);
    Required(instanceCategoryManager, "ResultScreenManager::instanceCategoryManager")->OpenChoice();
    Hide();
}

}  // namespace game
