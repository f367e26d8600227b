#include "settings/GameOptionsScreenManager.h"

#include "platform/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/Element.h"
#include "platform/ui/Toggle.h"
#include "presentation/Required.h"
#include "session/WordHistory.h"

namespace game {

void GameOptionsScreenManager::onShow() {
    // The switches show the stored choices; showing them is not a choice.
    if (m_Review_Toggle) m_Review_Toggle->SetIsOnWithoutNotify(preferences_.GetReviewTurns());
    if (m_History_Toggle) m_History_Toggle->SetIsOnWithoutNotify(preferences_.GetWordHistory());
    if (m_Tilt_Toggle) m_Tilt_Toggle->SetIsOnWithoutNotify(preferences_.GetTiltAnswers());
    if (m_Tilt_Card) m_Tilt_Card->SetActive(services_.device->HasMotionSensor());
    if (m_Vibrate_Toggle) m_Vibrate_Toggle->SetIsOnWithoutNotify(preferences_.GetVibrate());
    if (m_Vibrate_Card) m_Vibrate_Card->SetActive(services_.device->CanVibrate());
    RefreshForget();
}

void GameOptionsScreenManager::OnReviewValueChanged(bool isOn) {
    preferences_.SetReviewTurns(isOn);
}

void GameOptionsScreenManager::OnHistoryValueChanged(bool isOn) {
    preferences_.SetWordHistory(isOn);
}

void GameOptionsScreenManager::OnTiltValueChanged(bool isOn) {
    preferences_.SetTiltAnswers(isOn);
    if (isOn) services_.device->RequestMotionPermission();
}

void GameOptionsScreenManager::OnVibrateValueChanged(bool isOn) {
    preferences_.SetVibrate(isOn);
    // The buzz the switch promises, so the player feels what they chose.
    if (isOn) services_.device->Vibrate({40});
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
