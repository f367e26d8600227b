#pragma once
#include "platform/Services.h"
#include "preferences/Preferences.h"
#include "session/ScoreBoardTwo.h"

namespace game {

// What the scene hands the controllers it makes: the platform's services, the settings over
// their store and the game's score board. The builders are the one place that reaches for them,
// so a controller's constructor says what it depends on.
inline const platform::Services& Platform() { return platform::Services::Get(); }
inline Preferences StoredSettings() { return Preferences(*Platform().preferences); }
inline ScoreBoardTwo& Board() { return ScoreBoardTwo::GetInstance(); }

}  // namespace game
