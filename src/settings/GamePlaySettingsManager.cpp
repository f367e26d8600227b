/*
 * Starts a two-player game from the set-up screen: NextButton starts the play screen, initialises
 * the board, opens topic selection and then hides this screen.
 */
#include "settings/GamePlaySettingsManager.h"

#include "localisation/FarsiFormat.h"
#include "localisation/UILocalizationManager.h"
#include "platform/ui/Element.h"
#include "presentation/Required.h"
#include "session/PlayScreenManager.h"
#include "session/ScoreBoardTwo.h"

namespace game {

std::string GamePlaySettingsManager::NumberText(int n) const {
    if (preferences_.IsFarsi()) return FarsiFormat::ToFarsiDigits(n);
    return UILocalizationManager::ins->GetAppropriateNumber(n);
}

void GamePlaySettingsManager::NextButton() {
    Required(instancePlayScreenManager, "GamePlaySettingsManager::instancePlayScreenManager")
        ->StartGame();
    // The sliders store each change in preferences_ at once, so the board receives the current
    // choices.
    board_.InitializeGamePlay(true, preferences_);
    Required(instanceCategoryManager, "GamePlaySettingsManager::instanceCategoryManager")
        ->SetActive(true);
    Hide();
}

}  // namespace game
