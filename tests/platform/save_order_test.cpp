// The order of the system calls a save is made of: a file is on disk before it replaces the old
// one, and the folder is on disk after the rename.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "platform/storage/DataFolder.h"
#include "test_support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// Writes down each call, by the names of the files it touches, and makes it.
class RecordingCalls : public platform::FileCalls {
  public:
    std::vector<std::string> calls;
    bool failSync = false;

    long Write(int fd, const void* data, size_t size) override {
        calls.push_back("write " + NameOf(fd));
        return System().Write(fd, data, size);
    }
    int Sync(int fd) override {
        struct stat st {};
        ::fstat(fd, &st);
        calls.push_back(S_ISDIR(st.st_mode) ? "fsync folder" : "fsync " + NameOf(fd));
        if (failSync) {
            errno = EIO;
            return -1;
        }
        return System().Sync(fd);
    }
    int Rename(const char* from, const char* to) override {
        calls.push_back("rename " + Short(from) + " " + Short(to));
        return System().Rename(from, to);
    }

  private:
    // A temporary file's own suffix is random: "a.json.tmp-Xy12Zq" is written "a.json.tmp"
    // (a staged file's "-staged" is kept).
    static std::string Short(const std::string& path) {
        static const std::regex suffix(R"(\.tmp-(?!staged$)[A-Za-z0-9]{6}$)");
        return std::regex_replace(fs::path(path).filename().string(), suffix, ".tmp");
    }
    static std::string NameOf(int fd) {
        return Short(fs::read_symlink("/proc/self/fd/" + std::to_string(fd)).string());
    }
};

TEST(SaveOrder, EachFileIsSyncedBeforeItsRenameAndTheFolderAfter) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> files;
        std::vector<std::string> calls;
    } cases[] = {
        {"one file",
         {{"a.json", "new a"}},
         {"write a.json.tmp", "fsync a.json.tmp", "rename a.json.tmp a.json", "fsync folder"}},
        // Each staged whole and on disk, then the note that the set is complete, and only then
        // all of them in place; the note goes once the renames are on disk.
        {"files that belong together",
         {{"a.json", "new a"}, {"b.json", "new b"}},
         {"write a.json.tmp-staged.tmp", "fsync a.json.tmp-staged.tmp",
          "rename a.json.tmp-staged.tmp a.json.tmp-staged", "fsync folder",
          "write b.json.tmp-staged.tmp", "fsync b.json.tmp-staged.tmp",
          "rename b.json.tmp-staged.tmp b.json.tmp-staged", "fsync folder",
          "write .staged-commit.tmp", "fsync .staged-commit.tmp",
          "rename .staged-commit.tmp .staged-commit", "fsync folder",
          "rename a.json.tmp-staged a.json", "rename b.json.tmp-staged b.json", "fsync folder",
          "fsync folder"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test_support::TempDir dir;
        platform::DiskDataFolder folder(dir.path);
        RecordingCalls recorder;
        folder.fileCalls = &recorder;
        ASSERT_TRUE(c.files.size() == 1 ? folder.WriteText(c.files[0].first, c.files[0].second)
                                        : folder.WriteTexts(c.files));
        EXPECT_EQ(recorder.calls, c.calls);
        for (const auto& [path, content] : c.files)
            EXPECT_EQ(folder.ReadText(path), content) << path;
    }
}

TEST(SaveOrder, AFailedSyncFailsTheSaveBeforeTheOldFileIsReplaced) {
    test_support::TempDir dir;
    platform::DiskDataFolder folder(dir.path);
    ASSERT_TRUE(folder.WriteText("a.json", "old a"));
    RecordingCalls recorder;
    recorder.failSync = true;
    folder.fileCalls = &recorder;
    EXPECT_FALSE(folder.WriteText("a.json", "new a"));
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"write a.json.tmp", "fsync a.json.tmp"}));
    EXPECT_EQ(folder.ReadText("a.json"), "old a");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path), fs::directory_iterator()), 1);
}

}  // namespace
