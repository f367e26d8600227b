#pragma once
#include <string>
#include <vector>

#include "content/Data.h"
#include "content/MasterCategoryList.h"
#include "platform/host/Screen.h"

namespace game {

// Authoring controller: turns a topic file (ClientCategories) and the two embedded word lists
// into the three translation lists superEnglishClass, superFarsiClass and superFinglishClass.
// It runs once, on its first frame, when a scene contains it.
class MakingCustomData : public platform::Screen {
  public:
    MakingCustomData();

    std::vector<std::string> farsiWords;
    std::vector<std::string> finglishWords;
    Data data;
    int counter = 0;
    MasterCategoryList masterCategoryListEnglish;
    MasterCategoryList masterCategoryListFarsi;
    MasterCategoryList masterCategoryListFinglish;

    void onFirstFrame() override;

    // One authoring pass. Returns 0 when the three lists were written, 2 when the input is not a
    // topic file or holds more words than the embedded lists, 1 when an output could not be
    // written; `lastError` then says why.
    int Run();
    std::string lastError;

    // The data-folder paths of the three lists it writes.
    static std::vector<std::string> OutputPaths();

    // Splits at every separator, keeping empty entries.
    static std::vector<std::string> Split(const std::string& text, char separator);
};

// Runs the authoring controller once on the installed services; a process exit code, with a
// message on stderr when it fails.
int RunAuthoring();

}  // namespace game
