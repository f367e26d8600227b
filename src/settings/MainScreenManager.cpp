#include "settings/MainScreenManager.h"

#include "app/GamePlayManager.h"
#include "platform/Services.h"
#include "platform/ui/Element.h"

namespace game {

void MainScreenManager::onFrame() {
    if (platform::Services::Get().device->BackKeyPressed() && isMainMenuScreenVisible() &&
        GamePlayManager::ins)
        GamePlayManager::ins->ShowExitGamePanel();
}

bool MainScreenManager::isMainMenuScreenVisible() const {
    const platform::Element* menu = element();
    const platform::Element* container = menu->Parent();
    if (!container) return true;
    bool after = false;
    for (const auto& child : container->Children()) {
        if (child.get() == menu) {
            after = true;
            continue;
        }
        if (after && child->IsActiveSelf()) return false;
    }
    return true;
}

}  // namespace game
