#pragma once
#include "platform/Current.h"
#include "platform/audio/AudioPlayer.h"
#include "platform/device/Device.h"
#include "platform/host/CallbackList.h"
#include "platform/host/Screen.h"
#include "platform/storage/PreferenceStore.h"

namespace platform {
class IDataFolder;
}

namespace game {

class ScoreBoardTwo;

class AlertBoxManager;
class PlayScreenManager;
class QuitPopUpManager;

// The in-game host: active for the whole run; answers the quit confirmation during a game and
// opens the exit confirmation.
class GamePlayManager : public platform::Screen, public platform::CurrentInstance<GamePlayManager> {
  public:
    GamePlayManager(platform::IDevice& device, platform::IPreferenceStore& store,
                    ScoreBoardTwo& board, platform::IDataFolder* dataFolder)
        : device_(device), store_(store), board_(board), dataFolder_(dataFolder) {}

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
    platform::IDevice& device_;
    platform::IPreferenceStore& store_;
    ScoreBoardTwo& board_;
    // Where the saved game is kept.
    platform::IDataFolder* dataFolder_;
};

}  // namespace game
