#pragma once
#include "localisation/CaptionSize.h"
#include "platform/host/Screen.h"
#include "platform/ui/WidgetTypes.h"
#include "preferences/Preferences.h"

namespace game {

// The settings screen over the main menu: the interface language, by flag icon or by list, and
// the sound switch as an on/off pair.
class SettingsScreenManager : public platform::Screen {
  public:
    explicit SettingsScreenManager(Preferences preferences) : preferences_(preferences) {}

    platform::Toggle* OnToggle = nullptr;
    platform::Toggle* OffToggle = nullptr;
    platform::Label* m_Heading_Text = nullptr;
    platform::Label* m_On_Text = nullptr;
    platform::Label* m_Off_Text = nullptr;
    platform::Label* m_Language_Text = nullptr;
    platform::Label* m_SoundEffect_Text = nullptr;
    // Option texts are the language names themselves.
    platform::Dropdown* languageDropDown = nullptr;
    // One icon per language, named "<Language>_..."; each one's first child is its flag image.
    platform::Element* m_ContentPanel = nullptr;
    platform::Image* m_LanguageFlag_Image = nullptr;
    // The captions' sizes as the screen shows and after a pick from the list, each case from
    // the screen's description.
    struct CaptionSizes {
        CaptionSize heading, onOff, rows;
    };
    CaptionSizes asShown{kStandardCaptionSize, kStandardCaptionSize, kStandardCaptionSize};
    CaptionSizes afterListPick = asShown;

    void onShow() override;
    void onHide() override;

    void OnLanguageIconClicked(platform::Element* icon);
    void OnDropdownValueChange(platform::Dropdown* dropdown);
    void OnToggleValue(bool value);
    void OffToggleValue(bool value);
    // Offers the languages that are not active and shows the flag of the active one.
    void ShowInactiveLanguages();

  private:
    void ApplySizes(const CaptionSizes& sizes);
    Preferences preferences_;
};

}  // namespace game
