#include "settings/GameOptionsScreenManager.h"

#include "platform/Services.h"
#include "preferences/PreferenceManager.h"
#include "presentation/Required.h"
#include "session/WordHistory.h"

namespace game {

void GameOptionsScreenManager::onShow() {
    // The switches show the stored choices; showing them is not a choice.
    if (m_Review_Toggle) m_Review_Toggle->SetIsOnWithoutNotify(PreferenceManager::GetReviewTurns());
    if (m_History_Toggle)
        m_History_Toggle->SetIsOnWithoutNotify(PreferenceManager::GetWordHistory());
    if (m_Tilt_Toggle) m_Tilt_Toggle->SetIsOnWithoutNotify(PreferenceManager::GetTiltAnswers());
    if (m_Tilt_Card) m_Tilt_Card->SetActive(platform::Services::Get().device->HasMotionSensor());
    if (m_Vibrate_Toggle) m_Vibrate_Toggle->SetIsOnWithoutNotify(PreferenceManager::GetVibrate());
    if (m_Vibrate_Card) m_Vibrate_Card->SetActive(platform::Services::Get().device->CanVibrate());
    RefreshForget();
}

void GameOptionsScreenManager::OnReviewValueChanged(bool isOn) {
    PreferenceManager::SetReviewTurns(isOn);
}

void GameOptionsScreenManager::OnHistoryValueChanged(bool isOn) {
    PreferenceManager::SetWordHistory(isOn);
}

void GameOptionsScreenManager::OnTiltValueChanged(bool isOn) {
    PreferenceManager::SetTiltAnswers(isOn);
    if (isOn) platform::Services::Get().device->RequestMotionPermission();
}

void GameOptionsScreenManager::OnVibrateValueChanged(bool isOn) {
    PreferenceManager::SetVibrate(isOn);
    // The buzz the switch promises, so the player feels what they chose.
    if (isOn) platform::Services::Get().device->Vibrate({40});
}

void GameOptionsScreenManager::OnForgetButton() {
    Required(instanceWordHistory, "GameOptionsScreenManager::instanceWordHistory")->Forget();
    RefreshForget();
}

void GameOptionsScreenManager::RefreshForget() {
    // Dimmed while there is nothing to forget, which is also how a tap shows it has worked.
    if (m_Forget_Button)
        m_Forget_Button->interactable = instanceWordHistory && !instanceWordHistory->Empty();
}

}  // namespace game
