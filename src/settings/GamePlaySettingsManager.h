#pragma once
#include <string>

#include "settings/GameSetupScreen.h"

namespace game {

// Set-up of a two-player game: turn length in minutes, words per turn and rounds; next starts
// the game.
class GamePlaySettingsManager : public GameSetupScreen {
  public:
    using GameSetupScreen::GameSetupScreen;

    void onShow() override { ShowStoredGameSettings(); }
    void NextButton();

  protected:
    // Persian digits in Farsi, decimal digits otherwise.
    std::string NumberText(int n) const override;
};

}  // namespace game
