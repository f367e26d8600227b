#include "app/scene/Describe.h"
#include "app/scene/SceneBuilders.h"
#include "app/scene/Theme.h"
#include "preparation/CategoryManager.h"
#include "settings/MainScreenManager.h"

namespace game {

using describe::OnCanvas;

void AddContinueButton(Scene& scene) {
    MainScreenManager* menu = scene.mainScreenManager;
    // Above the logo, first thing the eye meets when a game was left unfinished.
    describe::Make(
        *scene.mainMenu,
        describe::Tapped(describe::Sized(
            describe::Button(
                "ContinueButton", "Continue",
                describe::At({.width = 760, .height = 160, .centre = OnCanvas(540, 125)}),
                theme::Look::ALTERNATIVE_BUTTON, 66),
            theme::CaptionSize{66, 84})));
    auto& button = describe::Get<platform::Button>(*scene.mainMenu, "ContinueButton");
    button.onClick.Add([menu] { menu->ContinueGame(); });
    button.SetActive(false);
    menu->m_Continue_Button = &button;
    menu->instanceCategoryManager = scene.categoryManager;
    menu->instancePlayScreenManager = scene.playScreenManager;
}

}  // namespace game
