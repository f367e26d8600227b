#pragma once
#include "platform/host/Screen.h"
#include "platform/ui/WidgetTypes.h"
#include "presentation/TapHold.h"
#include "session/ScoreRecords.h"

namespace game {

class ScoreBoardTwo;

// The round announcement: names the round that starts, at its first turn only; a tap goes on to
// the turn announcement. In every other turn it passes straight on.
class RoundManager : public platform::Screen {
  public:
    RoundManager(ScoreBoardTwo& board, const platform::FrameClock& clock)
        : board_(board), hold_(clock) {}

    platform::Label* instanceRoundName = nullptr;
    platform::Label* instanceMiddleText = nullptr;
    platform::Element* instanceTurnManager = nullptr;

    void onShow() override;
    void MouseClick();
    // The tap area: a tap meant for the screen before is dropped.
    void Tapped();
    // Where a new round would ask for an interstitial advertisement; none is shown.
    void ShowInterstitialAd() {}

  private:
    ScoreBoardTwo& board_;
    TapHold hold_;
};

}  // namespace game
