/*
 * Looks up the platform's services and the score board at each call, keeping nothing here.
 */
#include "app/scene/Handed.h"

#include "session/ScoreBoardTwo.h"

namespace game {

const platform::Services& Platform() { return platform::Services::Get(); }
// Builds a new Preferences per call; the services' preferences pointer must already be set, as it
// is dereferenced.
Preferences StoredSettings() { return Preferences(*Platform().preferences); }
ScoreBoardTwo& Board() { return ScoreBoardTwo::GetInstance(); }

}  // namespace game
