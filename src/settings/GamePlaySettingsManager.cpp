#include "settings/GamePlaySettingsManager.h"

#include "localisation/FarsiFormat.h"
#include "localisation/UILocalizationManager.h"
#include "session/PlayScreenManager.h"
#include "session/ScoreBoardTwo.h"
#include "settings/PreferenceManager.h"
#include "settings/SetupSlider.h"

namespace game {

std::string GamePlaySettingsManager::NumberText(int n) {
    if (PreferenceManager::GetActiveLanguage() == "Farsi") return FarsiFormat::ToFarsiDigits(n);
    if (UILocalizationManager::ins) return UILocalizationManager::ins->GetAppropriateNumber(n);
    return std::to_string(n);
}

void GamePlaySettingsManager::onShow() {
    if (instanceSliderWords) instanceSliderWords->SetMaxValue(MAX_WORDS);
    ShowStoredOnSlider(instanceSliderTimer, PreferenceManager::GetTimerDurationSeconds() / 60,
                       [this](float v) { OnSliderTimerValueChange(v); });
    ShowStoredOnSlider(instanceSliderWords, PreferenceManager::GetNumberWords(),
                       [this](float v) { OnSliderWordsValueChange(v); });
    ShowStoredOnSlider(instanceSliderRounds, PreferenceManager::GetPlayerRounds(),
                       [this](float v) { OnSliderRoundsValueChange(v); });
    if (instanceTextTimer)
        instanceTextTimer->text = NumberText(PreferenceManager::GetTimerDurationSeconds() / 60);
    if (instanceTextWords)
        instanceTextWords->text = NumberText(PreferenceManager::GetNumberWords());
    if (instanceTextRounds)
        instanceTextRounds->text = NumberText(PreferenceManager::GetPlayerRounds());
}

void GamePlaySettingsManager::OnSliderTimerValueChange(float value) {
    const int minutes = static_cast<int>(value);
    PreferenceManager::SetTimerDurationSeconds(minutes * 60);
    if (instanceTextTimer) instanceTextTimer->text = NumberText(minutes);
}

void GamePlaySettingsManager::OnSliderWordsValueChange(float value) {
    const int words = static_cast<int>(value);
    PreferenceManager::SetNumberWords(words);
    if (instanceTextWords) instanceTextWords->text = NumberText(words);
}

void GamePlaySettingsManager::OnSliderRoundsValueChange(float value) {
    const int rounds = static_cast<int>(value);
    PreferenceManager::SetPlayerRounds(rounds);
    if (instanceTextRounds) instanceTextRounds->text = NumberText(rounds);
}

void GamePlaySettingsManager::NextButton() {
    if (instancePlayScreenManager) instancePlayScreenManager->StartGame();
    ScoreBoardTwo::GetInstance().InitializeGamePlay(true);
    if (instanceCategoryManager) instanceCategoryManager->SetActive(true);
    Hide();
}

}  // namespace game
