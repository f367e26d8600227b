#include "settings/GameSetupScreen.h"

#include "preferences/PreferenceManager.h"
#include "settings/SetupSlider.h"

namespace game {

void GameSetupScreen::ShowStoredGameSettings() {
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

void GameSetupScreen::OnSliderTimerValueChange(float value) {
    const int minutes = static_cast<int>(value);
    PreferenceManager::SetTimerDurationSeconds(minutes * 60);
    if (instanceTextTimer) instanceTextTimer->text = NumberText(minutes);
}

void GameSetupScreen::OnSliderWordsValueChange(float value) {
    const int words = static_cast<int>(value);
    PreferenceManager::SetNumberWords(words);
    if (instanceTextWords) instanceTextWords->text = NumberText(words);
}

void GameSetupScreen::OnSliderRoundsValueChange(float value) {
    const int rounds = static_cast<int>(value);
    PreferenceManager::SetPlayerRounds(rounds);
    if (instanceTextRounds) instanceTextRounds->text = NumberText(rounds);
}

}  // namespace game
