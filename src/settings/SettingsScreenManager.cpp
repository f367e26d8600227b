#include "settings/SettingsScreenManager.h"

#include <string>
#include <vector>

#include "localisation/LanguageListenerRegistry.h"
#include "localisation/UILocalizationManager.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"
#include "preferences/PreferenceManager.h"
#include "presentation/Audio.h"

namespace game {

namespace {

// Keeps the non-empty runs between separators: "Farsi__Icon" gives Farsi and Icon, and "_" gives
// an empty list.
std::vector<std::string> SplitDroppingEmpty(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(separator, start);
        if (end == std::string::npos) end = text.size();
        if (end > start) pieces.push_back(text.substr(start, end - start));
        // After the last piece end is the text's size, so start moves one past it and the loop
        // stops.
        start = end + 1;
    }
    return pieces;
}

// Call this after the active language is stored. The dictionary is built before the listeners are
// told to update.
void RefreshInterfaceTexts() {
    UILocalizationManager::ins->ConstructDictionary();
    LanguageListenerRegistry::CallUpdateText();
}

}  // namespace

void SettingsScreenManager::onShow() {
    // While this screen is up, labels that follow the language without a size of their own (the
    // menu's beneath) keep the sizes they have; that holds already for the list brought in line
    // with the language below, which refreshes the texts when the language was changed by icon
    // since the last showing.
    PreferenceManager::SetShouldUpdate(false);
    ShowInactiveLanguages();
    if (languageDropDown) {
        const std::string language = preferences_.GetActiveLanguage();
        const auto& options = languageDropDown->options;
        for (size_t i = 0; i < options.size(); ++i) {
            if (options[i] != language) continue;
            languageDropDown->SetValue(static_cast<int>(i));
            break;
        }
    }
    if (preferences_.GetSoundOnOff() != 0) {
        if (OnToggle) OnToggle->SetIsOn(true);
    } else if (OffToggle) {
        OffToggle->SetIsOn(true);
    }
    // Last: bringing the list in line above counts as a pick.
    ApplySizes(asShown);
}

void SettingsScreenManager::onHide() { PreferenceManager::SetShouldUpdate(true); }

void SettingsScreenManager::ShowInactiveLanguages() {
    if (!m_ContentPanel) return;
    const std::string language = preferences_.GetActiveLanguage();
    for (const auto& icon : m_ContentPanel->Children()) {
        if (icon->name.find(language) == std::string::npos) {
            icon->SetActive(true);
            continue;
        }
        auto* flag = icon->Find<platform::Image>("Flag");
        if (flag && m_LanguageFlag_Image) m_LanguageFlag_Image->picture = flag->picture;
        icon->SetActive(false);
    }
}

void SettingsScreenManager::OnLanguageIconClicked(platform::Element* icon) {
    if (!icon) return;
    const std::vector<std::string> pieces = SplitDroppingEmpty(icon->name, '_');
    if (pieces.empty()) return;
    preferences_.SetActiveLanguage(pieces.front());
    ShowInactiveLanguages();
    RefreshInterfaceTexts();
    Hide();
}

void SettingsScreenManager::OnDropdownValueChange(platform::Dropdown* dropdown) {
    if (!dropdown) return;
    preferences_.SetActiveLanguage(dropdown->SelectedText());
    // After the texts, which bring the captions' own sizes back.
    RefreshInterfaceTexts();
    ApplySizes(afterListPick);
}

void SettingsScreenManager::OnToggleValue(bool value) {
    if (!value) return;
    preferences_.SetSoundOnOff(1);
    Audio::instance->PlayMusic();
    Audio::instance->StopSound(false);
}

void SettingsScreenManager::OffToggleValue(bool value) {
    if (!value) return;
    preferences_.SetSoundOnOff(0);
    Audio::instance->StopMusic();
    Audio::instance->StopSound(true);
}

void SettingsScreenManager::ApplySizes(const CaptionSizes& sizes) {
    ApplyCaptionSize(m_Heading_Text, sizes.heading);
    ApplyCaptionSize(m_On_Text, sizes.onOff);
    ApplyCaptionSize(m_Off_Text, sizes.onOff);
    ApplyCaptionSize(m_Language_Text, sizes.rows);
    ApplyCaptionSize(m_SoundEffect_Text, sizes.rows);
}

}  // namespace game
