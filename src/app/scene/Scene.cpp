/*
 * Assembles the game's whole interface as one element tree under a root and returns a Scene
 * holding pointers into it. The work runs in two passes: panels are created and filled one by one,
 * then the Wire functions connect controllers to one another. Creation order doubles as drawing
 * order, so moving a panel in the first pass changes what covers what.
 */
#include "app/scene/Scene.h"

#include "app/scene/InterfaceDirection.h"
#include "app/scene/SceneBuilders.h"
#include "app/scene/Theme.h"

namespace game {

// Puts a bold title across the panel's full width, in a band 12% of its height (0.08 to 0.2).
void BuildPlaceholder(platform::Element& panel, const std::string& title) {
    auto* label = theme::Text(panel, "Title", title, 90);
    label->SetAnchors({0, 0.08f}, {1, 0.2f});
    label->bold = true;
}

std::unique_ptr<Scene> BuildScene(platform::Element& root) {
    auto scene = std::make_unique<Scene>();
    scene->root = &root;
    using theme::ScreenPanel;

    scene->services = root.Add<platform::Element>("Services");
    scene->services->overlapsSiblings = true;
    scene->services->AddBehaviour<InterfaceDirection>(root);
    // No screen exists yet, so the services are built without links to any; WireServices supplies
    // those later.
    BuildServices(*scene, *scene->services);

    // Screens, lowest first. The main menu is shown by the localisation service once the
    // interface texts are loaded.
    scene->mainMenu = ScreenPanel(root, "MainMenu");
    // The panel pointer has to be stored before this call, which dereferences it. The builder then
    // adds its controller's pointer to the scene, as BuildGamePlaySettings does with
    // gamePlaySettingsManager.
    BuildMainMenu(*scene, *scene->mainMenu);
    scene->gamePlaySettings = ScreenPanel(root, "GamePlaySettings");
    BuildGamePlaySettings(*scene, *scene->gamePlaySettings);
    scene->teamGamePlaySettings = ScreenPanel(root, "TeamGamePlaySettings");
    BuildTeamGamePlaySettings(*scene, *scene->teamGamePlaySettings);
    scene->languageSelection = ScreenPanel(root, "LanguageSelection");
    BuildLanguageSelection(*scene, *scene->languageSelection);
    scene->categorySelection = ScreenPanel(root, "CategorySelection");
    BuildCategorySelection(*scene, *scene->categorySelection);
    scene->playCategory = ScreenPanel(root, "PlayCategory");
    BuildPlayCategory(*scene, *scene->playCategory);
    scene->wordSelection = ScreenPanel(root, "WordSelection");
    BuildWordSelection(*scene, *scene->wordSelection);
    scene->oneOnOneLanguage = ScreenPanel(root, "OneOnOneLanguage");
    BuildOneOnOneLanguage(*scene, *scene->oneOnOneLanguage);
    scene->categoryEdit = ScreenPanel(root, "CategoryEdit");
    BuildCategoryEdit(*scene, *scene->categoryEdit);
    scene->roundMenu = ScreenPanel(root, "RoundMenu");
    BuildRoundMenu(*scene, *scene->roundMenu);
    scene->turnMenu = ScreenPanel(root, "TurnMenu");
    BuildTurnMenu(*scene, *scene->turnMenu);
    scene->playScreen = ScreenPanel(root, "PlayScreen");
    BuildPlayScreen(*scene, *scene->playScreen);
    // Banners show only during a turn, above the play screen's controls.
    scene->adBanners = scene->playScreen->Add<platform::Element>("AdBanners");
    // The layer is added after BuildPlayScreen has filled the panel, which puts it last among the
    // children; created earlier, it would lie beneath the controls.
    scene->adBanners->overlapsSiblings = true;
    scene->resultScreen = ScreenPanel(root, "ResultScreen");
    BuildResultScreen(*scene, *scene->resultScreen);
    scene->turnReview = ScreenPanel(root, "TurnReview");
    BuildTurnReview(*scene, *scene->turnReview);
    scene->settingsScreen = ScreenPanel(root, "SettingsScreen");
    BuildSettingsScreen(*scene, *scene->settingsScreen);
    // Has to follow SettingsScreen, over which it opens. The field order in Scene is no guide to
    // the layering.
    scene->gameOptions = ScreenPanel(root, "GameOptions");
    BuildGameOptions(*scene, *scene->gameOptions);
    scene->shareScreen = ScreenPanel(root, "ShareScreen");
    BuildShareScreen(*scene, *scene->shareScreen);

    // Dialogs, above every screen.
    scene->newTopicDialog = ScreenPanel(root, "NewTopicDialog", theme::kDim);
    BuildNewTopicDialog(*scene, *scene->newTopicDialog);
    scene->quitPopUp = ScreenPanel(root, "QuitPopUp", theme::kDim);
    BuildQuitPopUp(*scene, *scene->quitPopUp);
    scene->exitPopUp = ScreenPanel(root, "ExitPopUp", theme::kDim);
    BuildExitPopUp(*scene, *scene->exitPopUp);
    scene->alertBox = ScreenPanel(root, "AlertBox", theme::kDim);
    BuildAlertBox(*scene, *scene->alertBox);
    // Two answers, for what arrives from another phone.
    scene->questionBox = ScreenPanel(root, "QuestionBox", theme::kDim);
    BuildQuestionBox(*scene, *scene->questionBox);
    // The loading indicator starts active: its controller hides it in its onCreate.
    scene->loadingIndicator = root.Add<platform::Element>("LoadingIndicator");
    scene->loadingIndicator->overlapsSiblings = true;
    BuildLoadingIndicator(*scene, *scene->loadingIndicator);
    // Takes the root instead of a panel of its own, and comes last so that the flash also lies
    // above the dialogs.
    BuildTimesUpFlash(*scene, root);

    // Wiring copies pointers out of the scene: WireServices, for example, takes mainScreenManager
    // and adBanners. Run before the matching builder, it would copy a null that later building
    // does not correct.
    WireServices(*scene);
    WireMainMenu(*scene);
    WireContinueButton(*scene);
    WireSettingsScreen(*scene);
    WireGameOptions(*scene);
    WireSetupScreens(*scene);
    WireLanguageScreens(*scene);
    WireCategorySelection(*scene);
    WireTopicScreens(*scene);
    WireEditor(*scene);
    WireTurnScreens(*scene);
    WireTurnReview(*scene);
    WireDialogs(*scene);
    WireSharing(*scene);
    // Destroying the result frees only this set of pointers, not the elements, so the tree under
    // root must outlive every use of them.
    return scene;
}

}  // namespace game
