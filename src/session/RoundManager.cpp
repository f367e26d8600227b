#include "session/RoundManager.h"

#include <string>

#include "localisation/UILocalizationManager.h"
#include "session/ScoreBoardTwo.h"
#include "preferences/PreferenceManager.h"

namespace game {

void RoundManager::onShow() {
    hold_.Start();
    ScoreBoardTwo& board = ScoreBoardTwo::GetInstance();
    if (board.currentActiveSubRound != 0 && board.currentActiveSubRound < board.numberOfTeams) {
        MouseClick();
        return;
    }
    ShowInterstitialAd();
    const bool farsi = IsFarsi();
    if (instanceRoundName) instanceRoundName->fontSize = farsi ? 130 : 80;
    if (instanceMiddleText) instanceMiddleText->fontSize = farsi ? 120 : 280;
    board.CalculateCurrentRoundGameState();
    const int number = board.currentActiveRound + 1;
    const std::string title = UILocalizationManager::ins
                                  ? UILocalizationManager::ins->GetAppropriateText("Round", number)
                                  : "Round " + std::to_string(number);
    if (instanceRoundName) instanceRoundName->text = title;
    if (instanceMiddleText) instanceMiddleText->text = title;
}

void RoundManager::Tapped() {
    if (hold_.IsOver()) MouseClick();
}

void RoundManager::MouseClick() {
    if (instanceTurnManager) instanceTurnManager->SetActive(true);
    Hide();
}

}  // namespace game
