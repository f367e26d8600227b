/*
 * Joins the fixed save files and the MakingCustomData output paths into one list.
 */
#include "modes/GameFiles.h"

#include "content/MakingCustomData.h"
#include "content/XMLFileSaver.h"
#include "session/SavedGame.h"
#include "session/WordHistory.h"

namespace game {

std::vector<std::string> GameFiles() {
    std::vector<std::string> files = {"preferences.json", WordHistory::FILE_NAME,
                                      SavedGame::FILE_NAME,
                                      XMLFileSaver::UserFilePath("useradded")};
    // Asking for the paths means a list added there needs no change here.
    for (const std::string& list : MakingCustomData::OutputPaths()) files.push_back(list);
    return files;
}

}  // namespace game
