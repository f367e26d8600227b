#pragma once
#include <string>

#include "platform/host/Screen.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"

namespace game {

class PlayScreenManager;

// Set-up of a two-player game: turn length in minutes, words per turn and rounds. Every
// control stores its preference as it changes; next starts the game.
class GamePlaySettingsManager : public platform::Screen {
  public:
    static constexpr float MAX_WORDS = 20;

    PlayScreenManager* instancePlayScreenManager = nullptr;
    // The topic selection screen's panel, shown by next.
    platform::Element* instanceCategoryManager = nullptr;
    platform::Slider* instanceSliderTimer = nullptr;
    platform::Slider* instanceSliderWords = nullptr;
    platform::Slider* instanceSliderRounds = nullptr;
    platform::Label* instanceTextTimer = nullptr;
    platform::Label* instanceTextWords = nullptr;
    platform::Label* instanceTextRounds = nullptr;

    void onShow() override;

    void OnSliderTimerValueChange(float value);
    void OnSliderWordsValueChange(float value);
    void OnSliderRoundsValueChange(float value);
    void NextButton();

    // Persian digits in Farsi, decimal digits otherwise.
    static std::string NumberText(int n);
};

}  // namespace game
