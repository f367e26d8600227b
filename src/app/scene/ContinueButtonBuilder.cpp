#include "app/scene/SceneBuilders.h"
#include "app/scene/Theme.h"
#include "localisation/LanguageFontSize.h"
#include "preparation/CategoryManager.h"
#include "settings/MainScreenManager.h"

namespace game {

void AddContinueButton(Scene& scene) {
    MainScreenManager* menu = scene.mainScreenManager;
    // Above the logo, first thing the eye meets when a game was left unfinished.
    auto* button = theme::CaptionButton(*scene.mainMenu, "ContinueButton", "Continue", theme::kSky,
                                        66, theme::kTextDark);
    theme::At(button, 540, 125, 760, 160);
    button->cornerRadius = 80;
    theme::ButtonLabel(*button)->bold = true;
    theme::ButtonLabel(*button)->AddBehaviour<LanguageFontSize>(66, 84);
    theme::PlayTap(*button);
    button->onClick.Add([menu] { menu->ContinueGame(); });
    button->SetActive(false);
    menu->m_Continue_Button = button;
    menu->instanceCategoryManager = scene.categoryManager;
    menu->instancePlayScreenManager = scene.playScreenManager;
}

}  // namespace game
