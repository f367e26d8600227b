/*
 * Links the quit pop-up to the game in play: opening it halts play, and its three buttons either
 * end the game or let play go on. The button handlers are held only between onShow and onHide.
 * Each frame also checks whether the last settings write failed.
 */
#include "app/GamePlayManager.h"

#include "localisation/UILocalizationManager.h"
#include "localisation/UiKey.h"
#include "platform/ui/Element.h"
#include "preferences/Preferences.h"
#include "presentation/AlertBoxManager.h"
#include "presentation/Audio.h"
#include "presentation/QuitPopUpManager.h"
#include "session/PlayScreenManager.h"
#include "session/SavedGame.h"
#include "session/ScoreBoardTwo.h"

namespace game {

void GamePlayManager::onCreate() {
    device_.KeepScreenAwake(true);
    device_.SetLogEnabled(false);
}

void GamePlayManager::onShow() {
    // With a panel set, its own behaviour replaces any manager assigned from outside.
    if (m_QuitPopUpPanel) m_QuitPopUpManager = m_QuitPopUpPanel->GetBehaviour<QuitPopUpManager>();
    if (!m_QuitPopUpManager) return;
    // The handles are kept because onHide needs them to remove these same handlers; otherwise each
    // show would add another set.
    yes_ = m_QuitPopUpManager->onYesButtonClicked.Add([this] { OnQuitPopUpYesButtonClicked(); });
    no_ = m_QuitPopUpManager->onNoButtonClicked.Add([this] { OnQuitPopUpNoButtonClicked(); });
    close_ =
        m_QuitPopUpManager->onCloseButtonClicked.Add([this] { OnQuitPopUpCloseButtonClicked(); });
}

void GamePlayManager::onFrame() {
    // Settings are written at every change; when that fails they last only until the game
    // closes. Said once, not at every slider step.
    if (toldSettingsNotSaved_ || store_.LastWriteOk() || !instanceAlertBoxManager ||
        !UILocalizationManager::ins)
        return;
    toldSettingsNotSaved_ = true;
    const UILocalizationManager& texts = *UILocalizationManager::ins;
    instanceAlertBoxManager->ShowAlert(
        texts.GetAppropriateText("Settings Not Saved"),
        texts.GetAppropriateText(
            "Your settings could not be saved. They stay as chosen until the game is closed."));
}

void GamePlayManager::onHide() {
    if (!m_QuitPopUpManager) return;
    m_QuitPopUpManager->onYesButtonClicked.Remove(yes_);
    m_QuitPopUpManager->onNoButtonClicked.Remove(no_);
    m_QuitPopUpManager->onCloseButtonClicked.Remove(close_);
}

void GamePlayManager::ShowQuitPopUpPanel() {
    if (m_PlayScreenManager) m_PlayScreenManager->Halt();
    if (m_QuitPopUpPanel) m_QuitPopUpPanel->SetActive(true);
}

// Gives the game up for good: play screen and open menus close, the progress flag falls and the
// saved game is forgotten.
void GamePlayManager::OnQuitPopUpYesButtonClicked() {
    if (m_PlayScreenPanel) m_PlayScreenPanel->SetActive(false);
    // Music is unmuted only when the stored sound setting is 1, so a player who turned sound off
    // keeps silence.
    if (Preferences(store_).GetSoundOnOff() == 1 && background_Music)
        background_Music->SetMute(false);
    if (m_RoundMenu && m_RoundMenu->IsActiveSelf()) m_RoundMenu->SetActive(false);
    if (m_TurnMenu && m_TurnMenu->IsActiveSelf()) m_TurnMenu->SetActive(false);
    board_.gameInProgress = false;
    SavedGame::Forget(dataFolder_);
    if (m_QuitPopUpPanel) m_QuitPopUpPanel->SetActive(false);
}

// Goes on with play without asking whether it is halted, unlike the close button.
void GamePlayManager::OnQuitPopUpNoButtonClicked() {
    if (m_PlayScreenManager) m_PlayScreenManager->Move();
}

void GamePlayManager::OnQuitPopUpCloseButtonClicked() {
    // Moves only a halted game, so closing the pop-up while play is running changes nothing.
    if (m_PlayScreenManager && m_PlayScreenManager->IsOnHalt()) m_PlayScreenManager->Move();
}

void GamePlayManager::ShowExitGamePanel() {
    if (m_ExitGamePopUpPanel) m_ExitGamePopUpPanel->SetActive(true);
}

void GamePlayManager::PlayEffect() { Audio::instance->PlayEffect(Audio::TAP); }

}  // namespace game
