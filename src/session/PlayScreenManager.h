#pragma once
#include "platform/host/Screen.h"

namespace game {

// The screen of one turn. (Filled in by the turn work; the in-game host relies on the
// countdown's halt switch below.)
class PlayScreenManager : public platform::Screen {
public:
    bool continueTimer = true;
    void Halt() { continueTimer = false; }
    void Move() { continueTimer = true; }
    bool IsOnHalt() const { return !continueTimer; }
};

}  // namespace game
