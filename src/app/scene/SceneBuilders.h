#pragma once
#include "app/scene/Scene.h"

namespace game {

// One builder per screen: Build* makes the screen's widgets and controller inside the panel
// that BuildScene created for it (in the fixed order); Wire* then connects the controller to
// the other screens once every screen exists.
void BuildServices(Scene& scene, platform::Element& panel);
void WireServices(Scene& scene);

void BuildMainMenu(Scene& scene, platform::Element& panel);
void WireMainMenu(Scene& scene);
// The main menu's Continue, shown while an interrupted game is kept.
void WireContinueButton(Scene& scene);
void BuildSettingsScreen(Scene& scene, platform::Element& panel);
void WireSettingsScreen(Scene& scene);
void BuildGameOptions(Scene& scene, platform::Element& panel);
void WireGameOptions(Scene& scene);
void BuildGamePlaySettings(Scene& scene, platform::Element& panel);
void BuildTeamGamePlaySettings(Scene& scene, platform::Element& panel);
void WireSetupScreens(Scene& scene);

void BuildLanguageSelection(Scene& scene, platform::Element& panel);
void BuildOneOnOneLanguage(Scene& scene, platform::Element& panel);
void WireLanguageScreens(Scene& scene);
void BuildCategorySelection(Scene& scene, platform::Element& panel);
void WireCategorySelection(Scene& scene);
void BuildPlayCategory(Scene& scene, platform::Element& panel);
void BuildWordSelection(Scene& scene, platform::Element& panel);
void WireTopicScreens(Scene& scene);

void BuildCategoryEdit(Scene& scene, platform::Element& panel);
void BuildNewTopicDialog(Scene& scene, platform::Element& panel);
void WireEditor(Scene& scene);

void BuildRoundMenu(Scene& scene, platform::Element& panel);
void BuildTurnMenu(Scene& scene, platform::Element& panel);
void BuildPlayScreen(Scene& scene, platform::Element& panel);
void BuildResultScreen(Scene& scene, platform::Element& panel);
void BuildLoadingIndicator(Scene& scene, platform::Element& panel);
void WireTurnScreens(Scene& scene);
// The "Time's up" flash over every screen; built after all of them, so it lies above them.
void BuildTimesUpFlash(Scene& scene, platform::Element& root);
void BuildTurnReview(Scene& scene, platform::Element& panel);
void WireTurnReview(Scene& scene);

void BuildShareScreen(Scene& scene, platform::Element& panel);
void BuildQuestionBox(Scene& scene, platform::Element& panel);
void WireSharing(Scene& scene);

void BuildQuitPopUp(Scene& scene, platform::Element& panel);
void BuildExitPopUp(Scene& scene, platform::Element& panel);
void BuildAlertBox(Scene& scene, platform::Element& panel);
void WireDialogs(Scene& scene);

// A titled empty screen, for screens whose content is still to come.
void BuildPlaceholder(platform::Element& panel, const std::string& title);

}  // namespace game
