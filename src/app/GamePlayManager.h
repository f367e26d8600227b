#pragma once
#include "platform/audio/AudioPlayer.h"
#include "platform/host/CallbackList.h"
#include "platform/Current.h"
#include "platform/host/Screen.h"

namespace game {

class AlertBoxManager;
class PlayScreenManager;
class QuitPopUpManager;

// The in-game host: active for the whole run; answers the quit confirmation during a game and
// opens the exit confirmation.
class GamePlayManager : public platform::Screen, public platform::CurrentInstance<GamePlayManager> {
public:
    platform::Element* m_QuitPopUpPanel = nullptr;
    platform::Element* m_ExitGamePopUpPanel = nullptr;
    platform::Element* m_PlayScreenPanel = nullptr;
    platform::Element* m_RoundMenu = nullptr;
    platform::Element* m_TurnMenu = nullptr;
    PlayScreenManager* m_PlayScreenManager = nullptr;
    platform::IAudioChannel* background_Music = nullptr;
    QuitPopUpManager* m_QuitPopUpManager = nullptr;
    // Tells the player, once a run, that a setting could not be saved.
    AlertBoxManager* instanceAlertBoxManager = nullptr;

    void onCreate() override;
    void onShow() override;
    void onHide() override;
    void onFrame() override;

    void ShowQuitPopUpPanel();
    void OnQuitPopUpYesButtonClicked();
    void OnQuitPopUpNoButtonClicked();
    void OnQuitPopUpCloseButtonClicked();
    void ShowExitGamePanel();
    void PlayEffect();

private:
    platform::CallbackList<>::Handle yes_ = 0, no_ = 0, close_ = 0;
    bool toldSettingsNotSaved_ = false;
};

}  // namespace game
