/*
 * Looks up its question again at each show, even with no message label to put it in. Both buttons
 * hide the panel; yes then quits through the device, which must outlive the panel.
 */
#pragma once
#include <string>

#include "localisation/UiKeyType.h"
#include "platform/device/Device.h"
#include "platform/host/Screen.h"
#include "platform/ui/WidgetTypes.h"

namespace game {

// Asks whether to leave the application; yes quits.
class ExitPopupPanel : public platform::Screen {
  public:
    explicit ExitPopupPanel(platform::IDevice& device) : device_(device) {}

    static const UiKey ARE_YOU_SURE;

    platform::Label* m_Heading_Text = nullptr;
    platform::Label* m_Message_Text = nullptr;
    std::string m_MessageText_String;

    void onShow() override;
    void OnYesButtonClicked();
    void OnNoButtonClicked();

  private:
    platform::IDevice& device_;
};

}  // namespace game
