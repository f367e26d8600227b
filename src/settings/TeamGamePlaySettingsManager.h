#pragma once
#include <string>

#include "platform/host/Screen.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

namespace game {

class PlayScreenManager;

// Set-up of a team game: the two-player settings plus the number of teams, by slider or by the
// two-teams / three-teams pair. Every control stores its preference as it changes.
class TeamGamePlaySettingsManager : public platform::Screen {
  public:
    static constexpr float MAX_WORDS = 20;

    // The topic selection screen's panel, shown by next in a one-versus-one game.
    platform::Element* instanceCategoryManager = nullptr;
    PlayScreenManager* instancePlayScreenManager = nullptr;
    platform::Slider* instanceSliderTeams = nullptr;
    platform::Slider* instanceSliderTimer = nullptr;
    platform::Slider* instanceSliderWords = nullptr;
    platform::Slider* instanceSliderRounds = nullptr;
    platform::Label* instanceTextTeams = nullptr;
    platform::Label* instanceTextTimer = nullptr;
    platform::Label* instanceTextWords = nullptr;
    platform::Label* instanceTextRounds = nullptr;
    platform::Toggle* toggleTwoPlayers = nullptr;
    platform::Toggle* toggleThreePlayers = nullptr;
    // The team language selection screen's panel, shown by next in a team game.
    platform::Element* instanceLanguageSelectionScreen = nullptr;

    void onShow() override;

    void OnSliderTeamsValueChange(float value);
    void OnSliderTimerValueChange(float value);
    void OnSliderWordsValueChange(float value);
    void OnSliderRoundsValueChange(float value);
    void OnToggleClicked();
    void NextButton();

    // Arabic-Indic digits in Farsi, decimal digits otherwise.
    static std::string NumberText(int n);
};

}  // namespace game
