#include "app/Game.h"

#include "app/GamePlayManager.h"
#include "app/scene/Scene.h"
#include "content/DataManager.h"
#include "content/XMLFileSaver.h"
#include "editor/CategoryEditScreenManager.h"
#include "localisation/LanguageListenerRegistry.h"
#include "localisation/UILocalizationManager.h"
#include "localisation/WordConversion.h"
#include "platform/ui/Element.h"
#include "preparation/CategoryManager.h"
#include "preparation/CategoryView.h"
#include "presentation/AlertBoxManager.h"
#include "presentation/Audio.h"
#include "presentation/LoadingIconRotator.h"
#include "session/SavedGame.h"
#include "session/ScoreBoardTwo.h"
#include "settings/PreferenceManager.h"

namespace game {

namespace {

// Every process-wide instance of the game, back to its state at process start, so that a new
// Game (a test's fresh scene, or the tour's next language) starts as the app does.
void ResetProcessWideState() {
    GamePlayManager::ResetStatics();
    Audio::ResetStatics();
    AlertBoxManager::ResetStatics();
    LoadingIconRotator::ResetStatics();
    DataManager::ResetStatics();
    XMLFileSaver::ResetStatics();
    UILocalizationManager::ResetStatics();
    WordConversion::ResetStatics();
    LanguageListenerRegistry::ResetStatics();
    ScoreBoardTwo::ResetStatics();
    SavedGame::ResetStatics();
    CategoryManager::ResetStatics();
    CategoryView::ResetStatics();
    CategoryEditScreenManager::ResetStatics();
    PreferenceManager::shouldUpdate = true;
}

}  // namespace

Game::Game(const platform::Services& services) : services_(services) {
    ResetProcessWideState();
    platform::Services::Install(services_);
    root_ = std::make_unique<platform::Element>("Root");
    scene_ = BuildScene(*root_);
    host_ = std::make_unique<platform::Host>(*root_, *services_.clock, *services_.scheduler,
                                             services_.canvasSize);
}

Game::~Game() {
    // Pending calls belong to this game's controllers; none may outlive them.
    if (services_.scheduler) services_.scheduler->CancelAll();
    root_.reset();
    platform::Element::FlushDestroyed();
}

void Game::Frame(float seconds) { host_->Frame(seconds); }

}  // namespace game
