#include "settings/TeamGamePlaySettingsManager.h"

#include "localisation/UILocalizationManager.h"
#include "session/PlayScreenManager.h"
#include "session/ScoreBoardTwo.h"
#include "settings/PreferenceManager.h"
#include "settings/SetupSlider.h"

namespace game {

std::string TeamGamePlaySettingsManager::NumberText(int n) {
    if (UILocalizationManager::ins) return UILocalizationManager::ins->GetAppropriateNumber(n);
    return std::to_string(n);
}

void TeamGamePlaySettingsManager::onShow() {
    if (instanceSliderWords) instanceSliderWords->SetMaxValue(MAX_WORDS);
    ShowStoredOnSlider(instanceSliderTeams, PreferenceManager::GetTotalPlayers(),
                       [this](float v) { OnSliderTeamsValueChange(v); });
    ShowStoredOnSlider(instanceSliderTimer, PreferenceManager::GetTimerDurationSeconds() / 60,
                       [this](float v) { OnSliderTimerValueChange(v); });
    ShowStoredOnSlider(instanceSliderWords, PreferenceManager::GetNumberWords(),
                       [this](float v) { OnSliderWordsValueChange(v); });
    ShowStoredOnSlider(instanceSliderRounds, PreferenceManager::GetPlayerRounds(),
                       [this](float v) { OnSliderRoundsValueChange(v); });
    const int sides = PreferenceManager::GetTotalPlayers();
    // The team count is a plain count in every language.
    if (instanceTextTeams) instanceTextTeams->text = std::to_string(sides);
    if (instanceTextTimer)
        instanceTextTimer->text = NumberText(PreferenceManager::GetTimerDurationSeconds() / 60);
    if (instanceTextWords)
        instanceTextWords->text = NumberText(PreferenceManager::GetNumberWords());
    if (instanceTextRounds)
        instanceTextRounds->text = NumberText(PreferenceManager::GetPlayerRounds());
    if (sides == 2) {
        if (toggleTwoPlayers) toggleTwoPlayers->SetIsOn(true);
    } else if (sides == 3) {
        if (toggleThreePlayers) toggleThreePlayers->SetIsOn(true);
    }
}

void TeamGamePlaySettingsManager::OnSliderTeamsValueChange(float value) {
    const int teams = static_cast<int>(value);
    PreferenceManager::SetTotalPlayers(teams);
    if (instanceTextTeams) instanceTextTeams->text = std::to_string(teams);
}

void TeamGamePlaySettingsManager::OnSliderTimerValueChange(float value) {
    const int minutes = static_cast<int>(value);
    PreferenceManager::SetTimerDurationSeconds(minutes * 60);
    if (instanceTextTimer) instanceTextTimer->text = NumberText(minutes);
}

void TeamGamePlaySettingsManager::OnSliderWordsValueChange(float value) {
    const int words = static_cast<int>(value);
    PreferenceManager::SetNumberWords(words);
    if (instanceTextWords) instanceTextWords->text = NumberText(words);
}

void TeamGamePlaySettingsManager::OnSliderRoundsValueChange(float value) {
    const int rounds = static_cast<int>(value);
    PreferenceManager::SetPlayerRounds(rounds);
    if (instanceTextRounds) instanceTextRounds->text = NumberText(rounds);
}

void TeamGamePlaySettingsManager::OnToggleClicked() {
    if (toggleTwoPlayers && toggleTwoPlayers->IsOn()) PreferenceManager::SetTotalPlayers(2);
    if (toggleThreePlayers && toggleThreePlayers->IsOn()) PreferenceManager::SetTotalPlayers(3);
}

void TeamGamePlaySettingsManager::NextButton() {
    ScoreBoardTwo::GetInstance().InitializeGamePlay(true);
    if (instancePlayScreenManager) instancePlayScreenManager->StartGame();
    platform::Element* next = ScoreBoardTwo::GetInstance().IsGameOneVsOne()
                                  ? instanceCategoryManager
                                  : instanceLanguageSelectionScreen;
    if (next) next->SetActive(true);
    Hide();
}

}  // namespace game
