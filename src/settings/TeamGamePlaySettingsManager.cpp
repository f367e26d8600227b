/*
 * Shows the stored team-game preferences on the controls and moves from set-up into play. The
 * slider and the two toggles write the same stored total, so the preference, not a control, holds
 * the count. Showing the screen runs from preference to controls, a change runs the other way, and
 * next hands the stored preferences to the board.
 */
#include "settings/TeamGamePlaySettingsManager.h"

#include "localisation/UILocalizationManager.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "presentation/Required.h"
#include "session/PlayScreenManager.h"
#include "session/ScoreBoardTwo.h"
#include "settings/SetupSlider.h"

namespace game {

std::string TeamGamePlaySettingsManager::NumberText(int n) const {
    return UILocalizationManager::ins->GetAppropriateNumber(n);
}

void TeamGamePlaySettingsManager::onShow() {
    ShowStoredOnSlider(instanceSliderTeams, preferences_.GetTotalPlayers(),
                       [this](float v) { OnSliderTeamsValueChange(v); });
    ShowStoredGameSettings();
    // Read only after the slider is set, because its handler may have stored a clamped count by
    // then.
    const int sides = preferences_.GetTotalPlayers();
    // The team count is a plain count in every language.
    Required(instanceTextTeams, "TeamGamePlaySettingsManager::instanceTextTeams")->text =
        std::to_string(sides);
    if (sides == 2) {
        if (toggleTwoPlayers) toggleTwoPlayers->SetIsOn(true);
    } else if (sides == 3) {
        if (toggleThreePlayers) toggleThreePlayers->SetIsOn(true);
    }
}

void TeamGamePlaySettingsManager::OnSliderTeamsValueChange(float value) {
    const int teams = static_cast<int>(value);
    preferences_.SetTotalPlayers(teams);
    Required(instanceTextTeams, "TeamGamePlaySettingsManager::instanceTextTeams")->text =
        std::to_string(teams);
}

void TeamGamePlaySettingsManager::OnToggleClicked() {
    // With neither toggle on the stored count stays; with both on, three is written last and wins.
    if (toggleTwoPlayers && toggleTwoPlayers->IsOn()) preferences_.SetTotalPlayers(2);
    if (toggleThreePlayers && toggleThreePlayers->IsOn()) preferences_.SetTotalPlayers(3);
}

void TeamGamePlaySettingsManager::NextButton() {
    board_.InitializeGamePlay(true, preferences_);
    Required(instancePlayScreenManager, "TeamGamePlaySettingsManager::instancePlayScreenManager")
        ->StartGame();
    // Asked after InitializeGamePlay, so the answer belongs to the new game.
    platform::Element* next =
        board_.IsGameOneVsOne() ? instanceCategoryManager : instanceLanguageSelectionScreen;
    if (next) next->SetActive(true);
    Hide();
}

}  // namespace game
