#pragma once
#include <set>
#include <string>

#include "content/Data.h"
#include "content/MasterCategoryList.h"
#include "content/UIKeysValue.h"

namespace game {

// The only code that touches topic, interface-text and translation files. Every file is JSON
// despite the folder names. Nothing here throws: problems go to the log and the caller gets an
// empty record (see each operation).
class XMLFileSaver {
  public:
    // How far a text matched the format the store writes.
    struct ParseOutcome {
        // Valid JSON whose root is an object.
        bool parsed = false;
        // Parsed, and every known key had the type the store writes (unknown keys are fine).
        bool exactShape = false;
    };

    static void CreateDirectoryIfNotExists();
    // Shipped topics from the resource XMLSerialization/gamedefault/<fileName>; empty when the
    // resource is missing or not JSON.
    static Data LoadFileDefault(const std::string& fileName);
    // User topics from XMLSerialization/addedbyuser/<fileName>.json; empty when absent. A file
    // that cannot be read or is not a topic file is moved aside first, so that the next save
    // cannot overwrite what the user wrote.
    // A file that parses but has fields of the wrong type is also kept aside, and what is
    // well-formed in it is loaded. `keptAside` (optional) tells whether a copy was kept.
    static Data LoadUserAddedFile(const std::string& fileName, bool* keptAside = nullptr);
    // Rewrites the user file whole, indented, in one atomic write; false when it was not written
    // (the old file is then left whole).
    static bool SaveUserAddedFile(const std::string& fileName, const Data& data);
    // `ok` (optional) tells whether the resource was read and parsed.
    static UIKeysValue LoadFileUI(const std::string& fileName, bool* ok = nullptr);
    static MasterCategoryList LoadLanguageCategory(const std::string& fileName, bool* ok = nullptr);
    // Compact, into XMLSerialization/addedbyuser/categories, which must exist already.
    static bool SaveUserAddedLanguageCategory(const std::string& fileName,
                                              const MasterCategoryList& data);
    // Several translation lists that belong together: all are written, or none is changed.
    static bool SaveUserAddedLanguageCategories(
        const std::vector<std::pair<std::string, const MasterCategoryList*>>& lists);

    // Text forms, shared by the loaders, the savers, tests and benchmarks.
    static std::string TopicFileText(const Data& data, bool indented);
    static std::string TranslationFileText(const MasterCategoryList& data, bool indented);
    static Data ParseTopicFile(const std::string& text, ParseOutcome* outcome = nullptr);
    static UIKeysValue ParseUIKeysValue(const std::string& text, ParseOutcome* outcome = nullptr);
    static MasterCategoryList ParseMasterCategoryList(const std::string& text,
                                                      ParseOutcome* outcome = nullptr);

    // Data-folder paths (without a leading "/").
    static std::string UserFolder();
    static std::string UserFilePath(const std::string& fileName);

  private:
    // User files that were unreadable and could not be moved aside: never overwritten until
    // they can be. Kept in the game's context.
    static std::set<std::string>& UnsafeToOverwrite();
};

}  // namespace game
