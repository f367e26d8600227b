#pragma once
#include "platform/Services.h"
#include "preferences/Preferences.h"

namespace game {

class ScoreBoardTwo;

// What the scene hands the controllers it makes: the platform's services, the settings over
// their store and the game's score board. The builders are the one place that reaches for them,
// so a controller's constructor says what it depends on.
const platform::Services& Platform();
Preferences StoredSettings();
ScoreBoardTwo& Board();

}  // namespace game
