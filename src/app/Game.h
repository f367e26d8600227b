#pragma once
#include <memory>

#include "platform/ui/WidgetTypes.h"

namespace platform {
class Context;
class Host;
struct Services;
}  // namespace platform

namespace game {

struct Scene;

// The whole game on a set of platform services: builds the scene, starts it and runs frames.
// This is the one seam through which tests get a fresh game: every process-wide instance and
// value of the game lives in the game's context, made with it and ended with it.
class Game {
public:
    explicit Game(const platform::Services& services);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Runs one frame of the given length (the scene starts on the first call).
    void Frame(float seconds);
    platform::Element& Root() { return *root_; }
    platform::Host& GetHost() { return *host_; }
    Scene& GetScene() { return *scene_; }
    const platform::Services& GetServices() const { return *services_; }

  private:
    // First, so it is current while everything else is made and still current while it ends.
    std::unique_ptr<platform::Context> context_;
    std::unique_ptr<platform::Services> services_;
    std::unique_ptr<platform::Element> root_;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<platform::Host> host_;
};

}  // namespace game
