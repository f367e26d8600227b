#include "app/scene/SceneBuilders.h"

namespace game {

void BuildCategoryEdit(Scene&, platform::Element& panel) { BuildPlaceholder(panel, "Edit Topic"); }
void BuildNewTopicDialog(Scene&, platform::Element& panel) { BuildPlaceholder(panel, "New Topic"); }
void WireEditor(Scene&) {}

}  // namespace game
