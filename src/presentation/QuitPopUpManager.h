#pragma once
#include <string>

#include "localisation/UiKeyType.h"
#include "platform/host/CallbackList.h"
#include "platform/host/Screen.h"
#include "platform/ui/WidgetTypes.h"

namespace game {

// Asks whether to abandon the game under way. What yes, no and close mean is supplied by the
// screens that open it, through the three callback lists.
class QuitPopUpManager : public platform::Screen {
  public:
    static const UiKey ARE_YOU_SURE;

    platform::Label* m_Heading_Text = nullptr;
    platform::Label* m_Message_Text = nullptr;
    platform::CallbackList<> onYesButtonClicked;
    platform::CallbackList<> onNoButtonClicked;
    platform::CallbackList<> onCloseButtonClicked;
    std::string m_MessageText_String;

    void onCreate() override { m_MessageText_String.clear(); }
    void onShow() override;
    void OnYesButtonClicked();
    void OnNoButtonClicked();
    void OnCloseButtonClicked();
};

}  // namespace game
