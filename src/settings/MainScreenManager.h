#pragma once
#include "platform/host/Screen.h"

namespace game {

// The main menu: the lowest screen, shown once at start-up and never hidden.
class MainScreenManager : public platform::Screen {
public:
    void onFrame() override;
    // True when no screen or dialog is shown above the main menu.
    bool isMainMenuScreenVisible() const;
};

}  // namespace game
