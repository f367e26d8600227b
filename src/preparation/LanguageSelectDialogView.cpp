#include "preparation/LanguageSelectDialogView.h"

#include "localisation/ChangeLanguageComponent.h"
#include "platform/ui/Toggle.h"
#include "session/ScoreBoardTwo.h"

namespace game {

namespace {
// The side's entry of the scoreboard's word languages; null for an index outside it.
Language* SideLanguage(ScoreBoardTwo& board, int index) {
    auto& languages = board.languagePreferred;
    if (index < 0 || index >= static_cast<int>(languages.size())) return nullptr;
    return &languages[static_cast<size_t>(index)];
}
}  // namespace

std::string LanguageSelectDialogView::LanguageKey(const platform::Toggle* toggle) {
    if (!toggle) return "";
    const platform::Element* label = toggle->FindChild("Text");
    const auto* key = label ? label->GetBehaviour<ChangeLanguageComponent>() : nullptr;
    return key ? key->key() : "";
}

std::optional<Language> LanguageSelectDialogView::ToggleLanguage(const platform::Toggle* toggle) {
    return LanguageFromName(LanguageKey(toggle));
}

void LanguageSelectDialogView::onShow() {
    if (showCurrentChoice) {
        UpdateToggleState();
        return;
    }
    for (size_t i = 0; i < languageToggle.size(); ++i)
        if (languageToggle[i]) languageToggle[i]->SetIsOn(i == 0);
}

void LanguageSelectDialogView::onHide() {
    for (platform::Toggle* toggle : languageToggle)
        if (toggle) toggle->SetIsOn(false);
}

void LanguageSelectDialogView::OnValueChanged(bool isOn) {
    if (!isOn || !toggleGroup) return;
    const std::vector<platform::Toggle*> on = toggleGroup->ActiveToggles();
    Language* language = SideLanguage(board_, index);
    if (on.empty() || !language) return;
    if (const auto picked = ToggleLanguage(on.front())) *language = *picked;
}

void LanguageSelectDialogView::SelectedToggle() {
    Language* language = SideLanguage(board_, index);
    if (!IsShown() || !toggleGroup || !language) return;
    for (platform::Toggle* toggle : toggleGroup->ActiveToggles())
        if (const auto picked = ToggleLanguage(toggle)) *language = *picked;
}

void LanguageSelectDialogView::UpdateToggleState() {
    const Language* language = SideLanguage(board_, index);
    if (!language) return;
    const Language wanted = *language;
    // A language no toggle carries leaves none on, even in a group that keeps one on.
    const bool allowSwitchOff = toggleGroup ? toggleGroup->allowSwitchOff : true;
    if (toggleGroup) toggleGroup->allowSwitchOff = true;
    for (platform::Toggle* toggle : languageToggle)
        if (toggle) toggle->SetIsOn(ToggleLanguage(toggle) == wanted);
    if (toggleGroup) toggleGroup->allowSwitchOff = allowSwitchOff;
}

}  // namespace game
