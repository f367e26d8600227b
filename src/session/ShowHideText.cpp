/*
 * Shows the word in place of its placeholder when the toggle turns on, and hides it again through
 * a delay owned by this object, which onHide cancels.
 */
#include "session/ShowHideText.h"

#include "platform/ui/Element.h"
#include "platform/ui/Toggle.h"

namespace game {

void ShowHideText::onHide() { scheduler_.CancelOwner(this); }

void ShowHideText::OnValueChanged(bool isOn) {
    auto& scheduler = scheduler_;
    if (isOn) {
        if (m_Word) m_Word->SetActive(true);
        // Drops any earlier delay first, so switching on again restarts the full three seconds.
        scheduler.CancelOwner(this);
        scheduler.Delay(this, SHOW_SECONDS, [this] { HideText(); });
        if (m_Dummy) m_Dummy->SetActive(false);
        return;
    }
    HideText();
    if (m_Dummy) m_Dummy->SetActive(true);
}

void ShowHideText::HideText() {
    if (m_Word) m_Word->SetActive(false);
    if (m_ShowHidePassword_Toggle) m_ShowHidePassword_Toggle->SetIsOn(false);
}

}  // namespace game
