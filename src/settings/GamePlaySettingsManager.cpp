/*
 * Chooses the digits for the set-up labels by language and, on next, starts play, initialises the
 * scoreboard and swaps this screen for the topic panel.
 */
#include "settings/GamePlaySettingsManager.h"

#include "localisation/FarsiFormat.h"
#include "localisation/UILocalizationManager.h"
#include "preferences/PreferenceManager.h"
#include "presentation/Required.h"
#include "session/PlayScreenManager.h"
#include "session/ScoreBoardTwo.h"

namespace game {

std::string GamePlaySettingsManager::NumberText(int n) const {
    if (IsFarsi()) return FarsiFormat::ToFarsiDigits(n);
    return UILocalizationManager::ins->GetAppropriateNumber(n);
}

// StartGame comes before InitializeGamePlay here, while the team screen calls them the other way
// round.
void GamePlaySettingsManager::NextButton() {
    Required(instancePlayScreenManager, "GamePlaySettingsManager::instancePlayScreenManager")
        ->StartGame();
    ScoreBoardTwo::GetInstance().InitializeGamePlay(true);
    Required(instanceCategoryManager, "GamePlaySettingsManager::instanceCategoryManager")
        ->SetActive(true);
    Hide();
}

}  // namespace game
