#include "app/scene/SceneBuilders.h"

namespace game {

void BuildGamePlaySettings(Scene&, platform::Element& panel) {
    BuildPlaceholder(panel, "Two Players");
}
void BuildTeamGamePlaySettings(Scene&, platform::Element& panel) {
    BuildPlaceholder(panel, "Teams");
}
void WireSetupScreens(Scene&) {}

}  // namespace game
