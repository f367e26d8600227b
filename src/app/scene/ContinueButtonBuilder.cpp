/*
 * Connects the main menu's continue button to the menu manager and leaves it inactive; the menu,
 * category and play screen managers must be in the scene already, as their pointers are copied
 * here.
 */
#include "app/scene/Describe.h"
#include "app/scene/SceneBuilders.h"
#include "preparation/CategoryManager.h"
#include "settings/MainScreenManager.h"

namespace game {

void WireContinueButton(Scene& scene) {
    MainScreenManager* menu = scene.mainScreenManager;
    auto& button = describe::Get<platform::Button>(*scene.mainMenu, "ContinueButton");
    button.onClick.Add([menu] { menu->ContinueGame(); });
    button.SetActive(false);
    menu->m_Continue_Button = &button;
    menu->instanceCategoryManager = scene.categoryManager;
    menu->instancePlayScreenManager = scene.playScreenManager;
}

}  // namespace game
