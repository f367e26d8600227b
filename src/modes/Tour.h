#pragma once
#include <functional>
#include <string>

namespace game {

class Game;

// What the tour needs from the executable: a fresh game on a fresh data folder (the backend's
// services, fake frame times), and a way to render the game's current frame to a PNG file.
struct TourHooks {
    // Makes a new game whose data folder is `dataDir` (created empty) and returns it; the
    // previous game, if any, is destroyed first.
    std::function<Game&(const std::string& dataDir)> newGame;
    // Renders the current state of the game (after a frame) and saves it as PNG.
    std::function<bool(const std::string& pngPath)> capture;
};

// `charades --tour DIR`: drives the real game through its screens and saves one picture per
// screen in DIR/English/ and DIR/Farsi/ as NN-name.png. Returns the process exit code.
int RunTour(const std::string& outDir, const TourHooks& hooks);

}  // namespace game
