/*
 * Announces a round when its first side is about to play and hands over to the turn announcement,
 * either after a tap or at once for the later sides. The tap hold restarts on each showing, and
 * Tapped ignores taps until it is over.
 */
#include "session/RoundManager.h"

#include <string>

#include "localisation/CaptionSize.h"
#include "localisation/UILocalizationManager.h"
#include "localisation/UiKey.h"
#include "platform/ui/Element.h"
#include "platform/ui/Label.h"
#include "presentation/Required.h"
#include "session/ScoreBoardTwo.h"

namespace game {

void RoundManager::onShow() {
    hold_.Start();
    ScoreBoardTwo& board = board_;
    // With three teams, sides 1 and 2 pass straight on and side 0 gets the announcement.
    if (board.currentActiveSubRound != 0 && board.currentActiveSubRound < board.numberOfTeams) {
        MouseClick();
        return;
    }
    ShowInterstitialAd();
    ApplyCaptionSize(instanceRoundName, {80, 130});
    ApplyCaptionSize(instanceMiddleText, {280, 120});
    board.CalculateCurrentRoundGameState();
    // Rounds count from 0 on the board and from 1 on the screen: index 0 reads "Round 1".
    const int number = board.currentActiveRound + 1;
    const std::string title = UILocalizationManager::ins
                                  ? UILocalizationManager::ins->GetAppropriateText("Round", number)
                                  : "Round " + std::to_string(number);
    Required(instanceRoundName, "RoundManager::instanceRoundName")->text = title;
    Required(instanceMiddleText, "RoundManager::instanceMiddleText")->text = title;
}

void RoundManager::Tapped() {
    if (hold_.IsOver()) MouseClick();
}

void RoundManager::MouseClick() {
    Required(instanceTurnManager, "RoundManager::instanceTurnManager")->SetActive(true);
    Hide();
}

}  // namespace game
