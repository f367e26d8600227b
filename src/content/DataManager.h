#pragma once
#include <string>

#include "content/Data.h"
#include "platform/Context.h"
#include "platform/host/Screen.h"

namespace game {

// Holds the shipped and the user topic sets and is the only code that asks the file store to
// read or write topic files. Every load builds fresh objects; topics handed out earlier stay
// alive and unchanged.
class DataManager : public platform::Screen, public platform::CurrentInstance<DataManager> {
  public:
    Data loadedData;
    Data loadedUserAddedData;
    // Result of the last save of the user file (AddNewCategory saves on its own).
    bool lastSaveOk = true;
    // Set when a load found the user file damaged and kept a copy aside; whoever tells the
    // player clears it, so that they are told once.
    bool userFileKeptAside = false;

    void onFirstFrame() override;

    // Both return a Data sharing the topics of the newly loaded set.
    Data LoadDefaultFile();
    Data LoadUserAddedFile();
    // False when the file was not written; the old file is then left whole.
    bool SaveUserAddedFile();
    CategoryPtr AddNewCategory(const std::string& categoryName);
    CategoryPtr AddDefaultCategory(const CategoryPtr& cat);
    bool MatchNameWithCategoryNames(const std::string& word) const;

    // Appends, as shared references, the words of every user-file entry to the first shipped
    // topic of the same name, except those the topic already holds by name; entries without
    // such a topic are ignored.
    static void MergeUserWords(const Data& shipped, const Data& user);

  private:
    // Whether this run has read the user file, so that a save cannot replace topics it never saw.
    bool userFileLoaded_ = false;
};

}  // namespace game
