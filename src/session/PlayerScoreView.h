#pragma once
#include <string>

#include "platform/host/Screen.h"
#include "platform/ui/WidgetTypes.h"
#include "session/ScoreRecords.h"

namespace game {

// One side's row on the results screen.
class PlayerScoreView : public platform::Screen {
  public:
    platform::Label* instancePlayerName = nullptr;
    platform::Label* instanceCorrectWord = nullptr;
    platform::Label* instanceWrongWord = nullptr;
    platform::Label* instanceTotalScore = nullptr;
    platform::Label* instanceTimerText = nullptr;
    platform::Label* instanceWinnerText = nullptr;
    // The winner mark; hidden until SetData names this side the winner.
    platform::Element* instanceWinner = nullptr;

    void SetData(const std::string& playerName, const std::string& correctWord,
                 const std::string& wrongWord, const std::string& totalScore, WINNER winner,
                 float timeOfPlayer);
};

}  // namespace game
