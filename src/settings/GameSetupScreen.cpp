/*
 * Fills the sliders and labels from the stored preferences and writes each slider move back to
 * them. The store is the shared state: sliders are set first and may correct it, then the labels
 * read it. Turn length is stored in seconds but handled in minutes.
 */
#include "settings/GameSetupScreen.h"

#include "preferences/PreferenceManager.h"
#include "presentation/Required.h"
#include "settings/SetupSlider.h"

namespace game {

void GameSetupScreen::ShowStoredGameSettings() {
    // Raised before the value is set, because the slider clamps: under a lower maximum a stored 18
    // would be cut and the cut value stored.
    Required(instanceSliderWords, "GameSetupScreen::instanceSliderWords")->SetMaxValue(MAX_WORDS);
    ShowStoredOnSlider(instanceSliderTimer, PreferenceManager::GetTimerDurationSeconds() / 60,
                       [this](float v) { OnSliderTimerValueChange(v); });
    ShowStoredOnSlider(instanceSliderWords, PreferenceManager::GetNumberWords(),
                       [this](float v) { OnSliderWordsValueChange(v); });
    ShowStoredOnSlider(instanceSliderRounds, PreferenceManager::GetPlayerRounds(),
                       [this](float v) { OnSliderRoundsValueChange(v); });
    // Read from the store again, since a slider above may just have corrected it. Integer division
    // drops part minutes: 90 seconds show as 1.
    Required(instanceTextTimer, "GameSetupScreen::instanceTextTimer")->text =
        NumberText(PreferenceManager::GetTimerDurationSeconds() / 60);
    Required(instanceTextWords, "GameSetupScreen::instanceTextWords")->text =
        NumberText(PreferenceManager::GetNumberWords());
    Required(instanceTextRounds, "GameSetupScreen::instanceTextRounds")->text =
        NumberText(PreferenceManager::GetPlayerRounds());
}

void GameSetupScreen::OnSliderTimerValueChange(float value) {
    // The cast drops any fraction, so 2.7 stores 120 seconds and shows 2.
    const int minutes = static_cast<int>(value);
    PreferenceManager::SetTimerDurationSeconds(minutes * 60);
    Required(instanceTextTimer, "GameSetupScreen::instanceTextTimer")->text = NumberText(minutes);
}

void GameSetupScreen::OnSliderWordsValueChange(float value) {
    const int words = static_cast<int>(value);
    PreferenceManager::SetNumberWords(words);
    Required(instanceTextWords, "GameSetupScreen::instanceTextWords")->text = NumberText(words);
}

void GameSetupScreen::OnSliderRoundsValueChange(float value) {
    const int rounds = static_cast<int>(value);
    PreferenceManager::SetPlayerRounds(rounds);
    Required(instanceTextRounds, "GameSetupScreen::instanceTextRounds")->text = NumberText(rounds);
}

}  // namespace game
