#pragma once
#include <string>
#include <vector>

namespace game {

// Every file the game writes in its data folder (paths in it); the start-up clean-up touches
// only what their saves leave behind.
std::vector<std::string> GameFiles();

}  // namespace game
