#pragma once
#include <string>

namespace game {

// The command line's backup and import, on the services installed for the data folder.
// Each returns the process's exit status and tells the user on stdout / stderr.
int RunExport(const std::string& file);
// A backup file when `source` names one, else a link or a bare code. A clashing name is kept
// beside the player's topic as "{name} (2)" from a link; a backup, the player's own, adds its
// words to the topic of the same name.
int RunImport(const std::string& source);

}  // namespace game
