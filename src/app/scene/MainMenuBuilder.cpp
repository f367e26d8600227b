#include "app/scene/SceneBuilders.h"
#include "settings/MainScreenManager.h"

namespace game {

void BuildMainMenu(Scene& scene, platform::Element& panel) {
    scene.mainScreenManager = panel.AddBehaviour<MainScreenManager>();
    BuildPlaceholder(panel, "Charades");
}
void WireMainMenu(Scene&) {}
void BuildSettingsScreen(Scene&, platform::Element& panel) { BuildPlaceholder(panel, "Settings"); }
void WireSettingsScreen(Scene&) {}

}  // namespace game
