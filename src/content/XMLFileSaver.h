#pragma once
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "content/Data.h"
#include "content/MasterCategoryList.h"
#include "content/UIKeysValue.h"
#include "platform/storage/DataFolder.h"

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
    // resource is missing or not JSON. `ahead` (optional) is a parse begun earlier; its topics
    // are taken when it was made from the resource's present text.
    class SlicedParse;
    static Data LoadFileDefault(const std::string& fileName, SlicedParse* ahead = nullptr);
    // The text of that resource, for a parse begun ahead.
    static std::optional<std::string> ReadShippedText(const std::string& fileName);
    // User topics from XMLSerialization/addedbyuser/<fileName>.json; empty when absent. A file
    // that cannot be read or is not a topic file is moved aside first, so that the next save
    // cannot overwrite what the user wrote.
    // A file that parses but has fields of the wrong type is also kept aside, and what is
    // well-formed in it is loaded. `keptAside` (optional) tells whether a copy was kept.
    // `ahead` (optional) is a parse begun earlier; its topics are taken when it was made from
    // the file's present text. With `writeRecovered`, what was recovered from a damaged file is
    // written in its place (a copy of the original kept aside), so the next load finds it.
    static Data LoadUserAddedFile(const std::string& fileName, bool* keptAside = nullptr,
                                  SlicedParse* ahead = nullptr, bool writeRecovered = false);
    // Whether that user file is there, and its text as it stands, for a parse begun ahead.
    static bool UserAddedFileExists(const std::string& fileName);
    static std::optional<std::string> ReadUserAddedText(const std::string& fileName);
    // Rewrites the user file whole, indented, in one atomic write; false when it was not written
    // (the old file is then left whole).
    static bool SaveUserAddedFile(const std::string& fileName, const Data& data);
    // Why the last write into the data folder failed, for what the player is told.
    static platform::WriteFailure LastWriteFailure();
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

    // A topic file parsed a few topics at a time, so that a large file can be read over the
    // idle frames before it is needed (there are no threads in the browser). It gives exactly
    // what ParseTopicFile gives the same text; a text it cannot cut into topics safely is
    // parsed whole instead.
    class SlicedParse {
      public:
        explicit SlicedParse(std::string text);
        // Parses about `bytes` more of the text; true once everything is parsed.
        bool Step(size_t bytes);
        bool Done() const { return phase_ == Phase::DONE; }
        // Whether `text` is the text this parse was made from.
        bool IsOf(const std::string& text) const;
        // Finishes the parse and hands its topics over (once).
        Data Take(ParseOutcome* outcome = nullptr);

      private:
        enum class Phase { SCAN, TOPICS, DONE };
        void Scan(size_t bytes);
        void StartTopics();
        void GiveUp();
        bool InLeadingMark(size_t at) const;

        std::string text_;
        size_t size_ = 0, hash_ = 0;
        Phase phase_ = Phase::SCAN;
        // Scanning: where, and the nesting of brackets and strings at that point.
        size_t at_ = 0;
        int depth_ = 0;
        bool inString_ = false, escaped_ = false;
        size_t stringStart_ = 0;
        std::string lastKey_, key_;
        bool keyHasEscape_ = false;
        // The topic list's brackets and its items as [begin, end) of the text.
        bool inContainer_ = false, inList_ = false;
        int containers_ = 0, lists_ = 0;
        size_t listOpen_ = std::string::npos, listClose_ = std::string::npos, itemBegin_ = 0;
        std::vector<std::pair<size_t, size_t>> items_;
        size_t nextItem_ = 0;
        bool exact_ = true, taken_ = false;
        Data data_;
        ParseOutcome outcome_;
    };

    // Data-folder paths (without a leading "/").
    static std::string UserFolder();
    static std::string UserFilePath(const std::string& fileName);
    static std::string LanguageCategoryPath(const std::string& fileName);

  private:
    // Writes a copy of a damaged file to path + ".unreadable-N" (the first N not taken); its
    // path, or "" when it could not be written.
    static std::string CopyAside(platform::IDataFolder& folder, const std::string& path,
                                 const std::string& text);
    // User files that were unreadable and could not be moved aside: never overwritten until
    // they can be. Kept in the game's context.
    static std::set<std::string>& UnsafeToOverwrite();
};

}  // namespace game
