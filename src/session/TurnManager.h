#pragma once
#include <string>

#include "platform/audio/AudioPlayer.h"
#include "platform/host/Scheduler.h"
#include "platform/host/Screen.h"
#include "platform/ui/WidgetTypes.h"
#include "preferences/Preferences.h"
#include "presentation/TapHold.h"
#include "session/ITopicChoice.h"

namespace game {

class PlayScreenManager;
class ScoreBoardTwo;

// The turn announcement: names the acting side and the instruction of its topic; the start
// button deals the first word and counts 3-2-1 before the play screen opens.
class TurnManager : public platform::Screen {
  public:
    TurnManager(Preferences preferences, const ScoreBoardTwo& board, platform::Scheduler& scheduler,
                const platform::FrameClock& clock)
        : preferences_(preferences), board_(board), scheduler_(scheduler), hold_(clock) {}

    platform::Label* instanceTurnNumberTop = nullptr;
    platform::Label* instanceTurnNumberMiddle = nullptr;
    platform::Label* instanceContinueTimerText = nullptr;
    platform::Button* instanceStartButton = nullptr;
    PlayScreenManager* instancePlayScreenManager = nullptr;
    // Source of the chosen topics (its SelectedCategories).
    ITopicChoice* instanceCategoryManager = nullptr;
    platform::IAudioChannel* backgroundMusic = nullptr;
    // The quit question; while it is open the countdown holds.
    platform::Element* m_QuitPopUpPanel = nullptr;
    int counter = 3;
    bool continueCounter = true;

    void onShow() override;
    void onHide() override;
    void MouseClick();
    // The start button: a tap meant for the screen before is dropped.
    void StartTapped();
    void CountDownTimer();

    // The Farsi wrap width of a topic's instruction.
    static int InstructionWrapLength(const std::string& description);

  private:
    // One step of the countdown routine; false when it has finished.
    bool CountDownStep();
    bool countdownStarted_ = false;
    Preferences preferences_;
    const ScoreBoardTwo& board_;
    platform::Scheduler& scheduler_;
    TapHold hold_;
};

}  // namespace game
