#include "app/scene/SceneBuilders.h"

namespace game {

void BuildLanguageSelection(Scene&, platform::Element& panel) {
    BuildPlaceholder(panel, "Language Selection");
}
void BuildOneOnOneLanguage(Scene&, platform::Element& panel) {
    BuildPlaceholder(panel, "Language");
}
void WireLanguageScreens(Scene&) {}
void BuildCategorySelection(Scene&, platform::Element& panel) {
    BuildPlaceholder(panel, "Topics");
}
void WireCategorySelection(Scene&) {}
void BuildPlayCategory(Scene&, platform::Element& panel) { BuildPlaceholder(panel, "Topic"); }
void BuildWordSelection(Scene&, platform::Element& panel) { BuildPlaceholder(panel, "Words"); }
void WireTopicScreens(Scene&) {}

}  // namespace game
