#include "session/RoundManager.h"

#include <string>

#include "localisation/CaptionSize.h"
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
    ApplyCaptionSize(instanceRoundName, {80, 130});
    ApplyCaptionSize(instanceMiddleText, {280, 120});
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
