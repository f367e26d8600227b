#pragma once
#include <string>

#include "platform/ui/WidgetTypes.h"
#include "settings/GameSetupScreen.h"

namespace game {

// Set-up of a team game: the two-player settings plus the number of teams, by slider or by the
// two-teams / three-teams pair. Every control stores its preference as it changes.
class TeamGamePlaySettingsManager : public GameSetupScreen {
  public:
    using GameSetupScreen::GameSetupScreen;

    platform::Slider* instanceSliderTeams = nullptr;
    platform::Label* instanceTextTeams = nullptr;
    platform::Toggle* toggleTwoPlayers = nullptr;
    platform::Toggle* toggleThreePlayers = nullptr;
    // The team language selection screen's panel, shown by next in a team game.
    platform::Element* instanceLanguageSelectionScreen = nullptr;

    void onShow() override;

    void OnSliderTeamsValueChange(float value);
    void OnToggleClicked();
    void NextButton();

  protected:
    // Arabic-Indic digits in Farsi, decimal digits otherwise.
    std::string NumberText(int n) const override;
};

}  // namespace game
