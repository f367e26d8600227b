#pragma once
#include <string>

#include "platform/host/Screen.h"
#include "platform/ui/WidgetTypes.h"
#include "preferences/Preferences.h"

namespace game {

class PlayScreenManager;
class ScoreBoardTwo;

// What both game set-up screens share: turn length in minutes, words per turn and rounds, each a
// slider that stores its preference as it changes and a label showing the value. The screens
// differ only in the digits of their labels and in what else they offer.
class GameSetupScreen : public platform::Screen {
  public:
    static constexpr float MAX_WORDS = 20;

    GameSetupScreen(Preferences preferences, ScoreBoardTwo& board)
        : preferences_(preferences), board_(board) {}

    PlayScreenManager* instancePlayScreenManager = nullptr;
    // The topic selection screen's panel, shown by next in a two-player game.
    platform::Element* instanceCategoryManager = nullptr;
    platform::Slider* instanceSliderTimer = nullptr;
    platform::Slider* instanceSliderWords = nullptr;
    platform::Slider* instanceSliderRounds = nullptr;
    platform::Label* instanceTextTimer = nullptr;
    platform::Label* instanceTextWords = nullptr;
    platform::Label* instanceTextRounds = nullptr;

    void OnSliderTimerValueChange(float value);
    void OnSliderWordsValueChange(float value);
    void OnSliderRoundsValueChange(float value);

  protected:
    // The label text of a value in the current interface language.
    virtual std::string NumberText(int n) const = 0;
    // The words slider's maximum, then the three sliders and labels from the stored values
    // (a stored value outside a slider's range is corrected and stored again).
    void ShowStoredGameSettings();
    Preferences preferences_;
    ScoreBoardTwo& board_;
};

}  // namespace game
