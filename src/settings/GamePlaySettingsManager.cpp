#include "settings/GamePlaySettingsManager.h"

#include "localisation/FarsiFormat.h"
#include "localisation/UILocalizationManager.h"
#include "session/PlayScreenManager.h"
#include "session/ScoreBoardTwo.h"
#include "preferences/PreferenceManager.h"

namespace game {

std::string GamePlaySettingsManager::NumberText(int n) const {
    if (IsFarsi()) return FarsiFormat::ToFarsiDigits(n);
    return UILocalizationManager::ins->GetAppropriateNumber(n);
}

void GamePlaySettingsManager::NextButton() {
    if (instancePlayScreenManager) instancePlayScreenManager->StartGame();
    ScoreBoardTwo::GetInstance().InitializeGamePlay(true);
    if (instanceCategoryManager) instanceCategoryManager->SetActive(true);
    Hide();
}

}  // namespace game
