/*
 * Assembles a running game: the services are copied and installed, then the scene is built under a
 * fresh root, and the host runs frames on both.
 */
#include "app/Game.h"

#include "app/scene/Scene.h"
#include "platform/Context.h"
#include "platform/Services.h"
#include "platform/ui/Element.h"
#include "platform/ui/Host.h"

namespace game {

Game::Game(const platform::Services& services)
    : context_(std::make_unique<platform::Context>()),
      services_(std::make_unique<platform::Services>(services)) {
    platform::Services::Install(*services_);
    root_ = std::make_unique<platform::Element>("Root");
    scene_ = BuildScene(*root_);
    host_ = std::make_unique<platform::Host>(*root_, *services_->clock, *services_->scheduler,
                                             services_->canvasSize);
}

Game::~Game() {
    // Pending calls belong to this game's controllers; none may outlive them.
    if (services_->scheduler) services_->scheduler->CancelAll();
    // Ends the element tree while scene, host, services and context still exist; member order
    // alone would end host and scene first.
    root_.reset();
    platform::Element::FlushDestroyed();
}

void Game::Frame(float seconds) { host_->Frame(seconds); }

}  // namespace game
