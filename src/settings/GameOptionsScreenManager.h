#pragma once
#include "platform/host/Screen.h"
#include "platform/ui/WidgetTypes.h"
#include "preferences/Preferences.h"

namespace platform {
struct Services;
}

namespace game {

class WordHistory;

// The game options over the settings screen: the review after each turn, the word history that
// keeps earlier games' words for last (and forgets it on request), and tilt to answer, offered
// only where the device can tell how it is held, and a buzz for each answer where it can vibrate.
// Every switch is off until the player turns it on.
class GameOptionsScreenManager : public platform::Screen {
  public:
    // The device is asked afresh from the services at each use: the tour shows this screen as a
    // phone with motion sensors would by swapping the device in while it is open.
    GameOptionsScreenManager(Preferences preferences, const platform::Services& services)
        : preferences_(preferences), services_(services) {}

    platform::Toggle* m_Review_Toggle = nullptr;
    platform::Toggle* m_History_Toggle = nullptr;
    platform::Toggle* m_Tilt_Toggle = nullptr;
    platform::Element* m_Tilt_Card = nullptr;
    platform::Toggle* m_Vibrate_Toggle = nullptr;
    platform::Element* m_Vibrate_Card = nullptr;
    platform::Button* m_Forget_Button = nullptr;
    // The dealer's history, which the forget button clears.
    WordHistory* instanceWordHistory = nullptr;

    void onShow() override;

    void OnReviewValueChanged(bool isOn);
    void OnHistoryValueChanged(bool isOn);
    void OnTiltValueChanged(bool isOn);
    void OnVibrateValueChanged(bool isOn);
    void OnForgetButton();

  private:
    void RefreshForget();
    Preferences preferences_;
    const platform::Services& services_;
};

}  // namespace game
