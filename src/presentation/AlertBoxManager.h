#pragma once
#include <string>

#include "platform/Current.h"
#include "platform/host/Screen.h"
#include "platform/ui/WidgetTypes.h"

namespace game {

// A title and a message, up until the player dismisses it.
class AlertBoxManager : public platform::Screen, public platform::CurrentInstance<AlertBoxManager> {
public:
    platform::Label* instanceTitle = nullptr;
    platform::Label* instanceMessage = nullptr;

    // The texts arrive localised; the box stays until dismissed, whatever the duration.
    void ShowAlert(const std::string& title, const std::string& message, float duration = 0);
    void WaitAndRedirect();
};

}  // namespace game
