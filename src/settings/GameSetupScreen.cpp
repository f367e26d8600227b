/*
 * Keeps three sliders, their stored preferences and their labels in step. ShowStoredGameSettings
 * fills the controls from the preferences, and from then on each slider's handler stores the new
 * value and rewrites its label through the subclass's NumberText.
 */
#include "settings/GameSetupScreen.h"

#include "platform/ui/Label.h"
#include "presentation/Required.h"
#include "settings/SetupSlider.h"

namespace game {

void GameSetupScreen::ShowStoredGameSettings() {
    // Set before the stored word count is shown, since a value outside the slider's range is
    // corrected and stored again.
    Required(instanceSliderWords, "GameSetupScreen::instanceSliderWords")->SetMaxValue(MAX_WORDS);
    ShowStoredOnSlider(instanceSliderTimer, preferences_.GetTimerDurationSeconds() / 60,
                       [this](float v) { OnSliderTimerValueChange(v); });
    ShowStoredOnSlider(instanceSliderWords, preferences_.GetNumberWords(),
                       [this](float v) { OnSliderWordsValueChange(v); });
    ShowStoredOnSlider(instanceSliderRounds, preferences_.GetPlayerRounds(),
                       [this](float v) { OnSliderRoundsValueChange(v); });
    // The labels read the preferences after the sliders have made any corrections. Whole minutes
    // are shown: 90 seconds gives 1.
    Required(instanceTextTimer, "GameSetupScreen::instanceTextTimer")->text =
        NumberText(preferences_.GetTimerDurationSeconds() / 60);
    Required(instanceTextWords, "GameSetupScreen::instanceTextWords")->text =
        NumberText(preferences_.GetNumberWords());
    Required(instanceTextRounds, "GameSetupScreen::instanceTextRounds")->text =
        NumberText(preferences_.GetPlayerRounds());
}

void GameSetupScreen::OnSliderTimerValueChange(float value) {
    // The cast drops any fraction, so 2.9 counts as 2 minutes and is stored as 120 seconds.
    const int minutes = static_cast<int>(value);
    preferences_.SetTimerDurationSeconds(minutes * 60);
    Required(instanceTextTimer, "GameSetupScreen::instanceTextTimer")->text = NumberText(minutes);
}

void GameSetupScreen::OnSliderWordsValueChange(float value) {
    const int words = static_cast<int>(value);
    preferences_.SetNumberWords(words);
    Required(instanceTextWords, "GameSetupScreen::instanceTextWords")->text = NumberText(words);
}

void GameSetupScreen::OnSliderRoundsValueChange(float value) {
    const int rounds = static_cast<int>(value);
    preferences_.SetPlayerRounds(rounds);
    Required(instanceTextRounds, "GameSetupScreen::instanceTextRounds")->text = NumberText(rounds);
}

}  // namespace game
