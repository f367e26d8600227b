#include "app/scene/SceneBuilders.h"

namespace game {

void BuildRoundMenu(Scene&, platform::Element& panel) { BuildPlaceholder(panel, "Round"); }
void BuildTurnMenu(Scene&, platform::Element& panel) { BuildPlaceholder(panel, "Turn"); }
void BuildPlayScreen(Scene&, platform::Element& panel) { BuildPlaceholder(panel, "Play"); }
void BuildResultScreen(Scene&, platform::Element& panel) { BuildPlaceholder(panel, "Results"); }
void BuildLoadingIndicator(Scene&, platform::Element& panel) { panel.SetActive(false); }
void WireTurnScreens(Scene&) {}

}  // namespace game
