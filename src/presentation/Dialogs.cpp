#include <utility>

#include "localisation/CaptionSize.h"
#include "localisation/UILocalizationManager.h"
#include "localisation/UiKey.h"
#include "platform/ui/Label.h"
#include "presentation/AlertBoxManager.h"
#include "presentation/ExitPopupPanel.h"
#include "presentation/QuestionBoxManager.h"
#include "presentation/QuitPopUpManager.h"
#include "presentation/Required.h"

namespace game {

// Checked against the text table here, so the dialogs' headers need not know it.
const UiKey QuitPopUpManager::ARE_YOU_SURE{
    "Are you sure you want to quit? Your game will not be saved."};
const UiKey ExitPopupPanel::ARE_YOU_SURE{"Are you sure you want to exit the game?"};

namespace {

// Both confirmations build their question the same way. It goes into its label whole in every
// language: the label wraps it to even lines at the card's width and shrinks it only when those
// do not fit. Breaking the Farsi question here as well gave it a second set of breaks (a line of
// about 39 letters left the exit question on one shrunken line).
std::string ConfirmationMessage(platform::Label* heading, platform::Label* message, UiKey key) {
    ApplyCaptionSize(heading, {62, 100});
    ApplyCaptionSize(message, {62, 80});
    std::string text = UILocalizationManager::ins->GetAppropriateText(key);
    if (message) {
        message->wrap = true;
        message->text = text;
    }
    return text;
}

}  // namespace

void QuitPopUpManager::onShow() {
    m_MessageText_String = ConfirmationMessage(m_Heading_Text, m_Message_Text, ARE_YOU_SURE);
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
    m_MessageText_String = ConfirmationMessage(m_Heading_Text, m_Message_Text, ARE_YOU_SURE);
}

void ExitPopupPanel::OnYesButtonClicked() {
    Hide();
    device_.Quit();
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

void QuestionBoxManager::Ask(const std::string& heading, const std::string& message,
                             const std::string& first, const std::string& second,
                             std::function<void()> onFirst, std::function<void()> onSecond) {
    ApplyCaptionSize(m_Heading_Text, {62, 100});
    ApplyCaptionSize(m_Message_Text, {62, 80});
    ApplyCaptionSize(m_First_Text, {60, 72});
    ApplyCaptionSize(m_Second_Text, {60, 72});
    first_ = std::move(onFirst);
    second_ = std::move(onSecond);
    Show();
    Required(m_Heading_Text, "QuestionBoxManager::m_Heading_Text")->text = heading;
    Required(m_Message_Text, "QuestionBoxManager::m_Message_Text")->text = message;
    Required(m_First_Text, "QuestionBoxManager::m_First_Text")->text = first;
    Required(m_Second_Text, "QuestionBoxManager::m_Second_Text")->text = second;
}

// The box goes first: an answer may ask the next question in the same box.
void QuestionBoxManager::OnFirstButtonClicked() {
    auto answer = std::exchange(first_, {});
    second_ = {};
    Hide();
    if (answer) answer();
}

void QuestionBoxManager::OnSecondButtonClicked() {
    auto answer = std::exchange(second_, {});
    first_ = {};
    Hide();
    if (answer) answer();
}

}  // namespace game
