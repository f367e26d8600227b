#include "localisation/CaptionSize.h"
#include "localisation/UILocalizationManager.h"
#include "platform/Services.h"
#include "preferences/PreferenceManager.h"
#include "presentation/AlertBoxManager.h"
#include "presentation/ExitPopupPanel.h"
#include "presentation/QuitPopUpManager.h"
#include "presentation/Required.h"

namespace game {

namespace {

// Both confirmations build their question the same way; only the Farsi wrap width differs.
std::string ConfirmationMessage(platform::Label* heading, platform::Label* message, UiKey key,
                                int farsiWidth) {
    auto& texts = *UILocalizationManager::ins;
    std::string text;
    ApplyCaptionSize(heading, {62, 100});
    ApplyCaptionSize(message, {62, 80});
    text = texts.GetAppropriateText(key);
    if (IsFarsi()) text = texts.AddNewline(text, farsiWidth);
    if (message) {
        // The Farsi question comes in lines already; wrapping them again left one- and
        // two-word lines, so they shrink to fit instead.
        message->wrap = !IsFarsi();
        message->text = text;
    }
    return text;
}

}  // namespace

void QuitPopUpManager::onShow() {
    m_MessageText_String = ConfirmationMessage(m_Heading_Text, m_Message_Text, ARE_YOU_SURE, 30);
}

void QuitPopUpManager::OnYesButtonClicked() {
    if (onYesButtonClicked.HasHandlers()) onYesButtonClicked.Invoke();
    Hide();
}

void QuitPopUpManager::OnNoButtonClicked() {
    if (onNoButtonClicked.HasHandlers()) onNoButtonClicked.Invoke();
    Hide();
}

void QuitPopUpManager::OnCloseButtonClicked() {
    if (onCloseButtonClicked.HasHandlers()) onCloseButtonClicked.Invoke();
    Hide();
}

void ExitPopupPanel::onShow() {
    m_MessageText_String = ConfirmationMessage(m_Heading_Text, m_Message_Text, ARE_YOU_SURE, 39);
}

void ExitPopupPanel::OnYesButtonClicked() {
    Hide();
    platform::Services::Get().device->Quit();
}

void ExitPopupPanel::OnNoButtonClicked() { Hide(); }

void AlertBoxManager::ShowAlert(const std::string& title, const std::string& message,
                                float /*duration*/) {
    ApplyCaptionSize(instanceTitle, {68, 100});
    ApplyCaptionSize(instanceMessage, {68, 81});
    Show();
    Required(instanceTitle, "AlertBoxManager::instanceTitle")->text = title;
    Required(instanceMessage, "AlertBoxManager::instanceMessage")->text = message;
}

void AlertBoxManager::WaitAndRedirect() { Hide(); }

}  // namespace game
