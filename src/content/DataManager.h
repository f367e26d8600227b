#pragma once
#include <memory>
#include <string>

#include "content/Data.h"
#include "content/XMLFileSaver.h"
#include "platform/Current.h"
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

    // Bytes of a topic file parsed ahead in each idle frame before the topics are first asked for.
    static constexpr size_t kAheadBytesPerFrame = 128u << 10;

    // From the second frame on, reads the shipped topics and then the user file ahead, a slice a
    // frame, so that neither holds up the menu's first frame nor the tap that opens the topic
    // screen.
    void onFrame() override;
    // Whether the shipped topics have been loaded in this run.
    bool ShippedLoaded() const { return shippedLoaded_; }
    // True once the user file has been read ahead whole and its topics wait for the first load.
    bool UserFileReadAhead() const { return ahead_ && ahead_->Done(); }
    // Whether this run has read the user file (a save before that refuses to write).
    bool UserFileLoaded() const { return userFileLoaded_; }

    // Both return a Data sharing the topics of the newly loaded set. The shipped topics are
    // parsed once a run; a later load gets fresh copies.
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
    bool shippedLoaded_ = false;
    std::unique_ptr<XMLFileSaver::SlicedParse> shippedAhead_;
    std::unique_ptr<XMLFileSaver::SlicedParse> ahead_;
    bool aheadStarted_ = false;
    int frames_ = 0;
};

}  // namespace game
