// The data folder under attack and on a broken machine: planted links, a second writer, a
// file-size limit, huge files, a second copy of the game, and what a killed save leaves behind.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/storage/DataFolder.h"
#include "platform/storage/PreferenceStore.h"
#include "test_support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// Reads through a plain stream, not through DiskDataFolder, so a check on the disk does not depend
// on the code under test. A file that cannot be opened gives an empty string.
std::string Slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Runs `body` in a forked child; its exit status (or 128 + the signal that ended it).
template <typename Body>
int InChild(Body body) {
    const pid_t pid = ::fork();
    // The child leaves through _exit, so it neither goes on with the test run nor destroys its
    // copy of the parent's TempDir. Only the low eight bits of the result reach the parent.
    if (pid == 0) ::_exit(body());
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A child ended by signal 9, for example, gives 137, which the small codes returned by the
    // bodies cannot be mistaken for.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// A sorted set, because directory_iterator promises no order. Names starting with a dot are
// included; subfolders are listed but not entered.
std::set<std::string> Entries(const std::string& dir) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
    return names;
}

}  // namespace

TEST(Storage, APlantedLinkIsNeitherFollowedNorKept) {
    test_support::TempDir dir, elsewhere;
    const fs::path victim = fs::path(elsewhere.path) / "victim.txt";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement.
    std::ofstream(victim) << "precious";
    platform::DiskDataFolder folder(dir.path);
    // At the temporary name older versions used, and at the file itself.
    fs::create_symlink(victim, fs::path(dir.path) / "a.json.tmp");
    fs::create_symlink(victim, fs::path(dir.path) / "b.json");
    ASSERT_TRUE(folder.WriteText("a.json", "new a"));
    ASSERT_TRUE(folder.WriteText("b.json", "new b"));
    // Had either write gone through its link, the text would have landed here.
    EXPECT_EQ(Slurp(victim), "precious");
    for (const char* name : {"a.json", "b.json"}) {
        // Both checks are needed: is_regular_file follows links, so it would also be true for a
        // link to the victim.
        EXPECT_FALSE(fs::is_symlink(fs::path(dir.path) / name)) << name;
        EXPECT_TRUE(fs::is_regular_file(fs::path(dir.path) / name)) << name;
    }
    EXPECT_EQ(*folder.ReadText("b.json"), "new b");
}

TEST(Storage, TwoWritersNeverLeaveATornOrEmptyFile) {
    test_support::TempDir dir;
    // The two texts differ in both letter and length, so a mixed or shortened file equals neither
    // of them.
    const std::string a(20000, 'a'), b(30000, 'b');
    platform::DiskDataFolder folder(dir.path);
    // The file exists before the writers start, so a read that finds nothing counts as an error
    // from the first round on.
    ASSERT_TRUE(folder.WriteText("topics.json", a));
    std::vector<pid_t> writers;
    for (const std::string* text : {&a, &b}) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            platform::DiskDataFolder mine(dir.path);
            bool ok = true;
            // The write stands before && so that it still runs after an earlier one has failed,
            // and one failure is enough to make ok false.
            for (int i = 0; i < 120; ++i) ok = mine.WriteText("topics.json", *text) && ok;
            ::_exit(ok ? 0 : 1);
        }
        writers.push_back(pid);
    }
    int torn = 0;
    for (int i = 0; i < 400; ++i) {
        const auto text = folder.ReadText("topics.json");
        // A missing, empty, partial or mixed file all count as torn.
        if (!text || (*text != a && *text != b)) ++torn;
    }
    // Both writers must have ended before the folder is listed below, or a temporary file still in
    // use could show up.
    for (pid_t pid : writers) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    EXPECT_EQ(torn, 0);
    EXPECT_EQ(Entries(dir.path), std::set<std::string>{"topics.json"});
}

TEST(Storage, ASaveOverTheFileSizeLimitFailsAndLeavesNoTemporaryFile) {
    test_support::TempDir dir;
    // The limit is set in a child because it applies to the whole process, and an ordinary process
    // cannot raise a hard limit again. The codes 2, 3 and 4 tell which step went wrong.
    const int code = InChild([&] {
        platform::DiskDataFolder folder(dir.path);
        // Written before the limit is set, so that there is an old file for the failed save to
        // leave in place.
        if (!folder.WriteText("topics.json", "old")) return 2;
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        if (folder.WriteText("topics.json", std::string(100000, 'x'))) return 3;
        if (folder.LastWriteFailure() != platform::WriteFailure::TOO_BIG) return 4;
        return 0;
    });
    EXPECT_EQ(code, 0);  // 128 + SIGXFSZ when the limit kills the game
    EXPECT_EQ(Entries(dir.path), std::set<std::string>{"topics.json"});
    EXPECT_EQ(Slurp(fs::path(dir.path) / "topics.json"), "old");
}

// What a save writes must read back: a file over the read limit would be set aside at the next
// start, and every topic in it with it.
TEST(Storage, ASaveLargerThanTheGameReadsIsRefusedAndTheOldFileStays) {
    test_support::TempDir dir;
    platform::DiskDataFolder folder(dir.path);
    ASSERT_TRUE(folder.WriteText("topics.json", "old"));
    const std::string atLimit(platform::IDataFolder::MAX_FILE_BYTES, 'x');
    // One byte over the limit is refused; exactly the limit is accepted and read back below.
    EXPECT_FALSE(folder.WriteText("topics.json", atLimit + "x"));
    EXPECT_EQ(folder.LastWriteFailure(), platform::WriteFailure::TOO_BIG);
    EXPECT_EQ(folder.ReadText("topics.json"), "old");
    EXPECT_EQ(Entries(dir.path), std::set<std::string>{"topics.json"});
    ASSERT_TRUE(folder.WriteText("topics.json", atLimit));
    EXPECT_EQ(folder.ReadText("topics.json")->size(), atLimit.size());
}

TEST(Storage, AHugeFileIsRefusedBeforeItIsReadAndKeptAside) {
    test_support::TempDir dir;
    const fs::path huge = fs::path(dir.path) / "preferences.json";
    {
        const int fd = ::open(huge.c_str(), O_CREAT | O_WRONLY, 0600);
        ASSERT_GE(fd, 0);
        // Only the length is set and no data is written, so the file takes up hardly any disk
        // space.
        ASSERT_EQ(::ftruncate(fd, 8ll << 30), 0);  // 8 GB, sparse
        ::close(fd);
    }
    platform::DiskDataFolder folder(dir.path);
    EXPECT_FALSE(folder.ReadText("preferences.json").has_value());
    platform::PreferenceStore store(folder, "preferences.json");  // must not try to hold 8 GB
    // Nothing could be loaded, so the default passed in comes back.
    EXPECT_EQ(store.GetInt("NUMBEROFROUNDS", 2), 2);
    EXPECT_FALSE(fs::exists(huge));
    EXPECT_TRUE(fs::exists(fs::path(dir.path) / "preferences.json.unreadable-1"));
    // Within its limit, a file reads as it is.
    std::ofstream(fs::path(dir.path) / "small.json") << "{}";
    // The limit is inclusive: the two bytes pass with a limit of 2 and are refused with 1.
    EXPECT_EQ(folder.ReadText("small.json", 2), "{}");
    EXPECT_FALSE(folder.ReadText("small.json", 1).has_value());
}

TEST(Storage, ASecondCopyOfTheGameFindsTheFolderInUse) {
    test_support::TempDir dir;
    {
        platform::DiskDataFolder first(dir.path);
        ASSERT_TRUE(first.Lock());
        // The child returns 0 when its Lock is refused, which is the result wanted here.
        EXPECT_EQ(InChild([&] {
                      platform::DiskDataFolder second(dir.path);
                      return second.Lock() ? 1 : 0;
                  }),
                  0);
        platform::DiskDataFolder sameProcess(dir.path);
        // A lock held per process, as POSIX record locks are, would be granted a second time here.
        EXPECT_FALSE(sameProcess.Lock());
    }
    // The folder objects above went out of scope, which frees the lock without the process having
    // to end.
    platform::DiskDataFolder afterwards(dir.path);  // the first copy has ended
    EXPECT_TRUE(afterwards.Lock());
}

// The game's own files, as the game names them to the folder's lock.
const std::vector<std::string> kOwnFiles = {
    "preferences.json",
    "savedgame.json",
    "XMLSerialization/addedbyuser/useradded.json",
    "XMLSerialization/addedbyuser/categories/superEnglishClass.json",
    "XMLSerialization/addedbyuser/categories/superFarsiClass.json",
    "XMLSerialization/addedbyuser/categories/superFinglishClass.json"};

// Only what the game's own saves leave behind goes, in the folders it writes them in: the data
// folder may be one the user keeps other things in (--data-dir).
TEST(Storage, TemporaryFilesOfAKilledSaveAreRemovedAtStartAndNothingElse) {
    test_support::TempDir dir;
    const fs::path root(dir.path);
    const fs::path user = root / "XMLSerialization/addedbyuser";
    fs::create_directories(user / "categories");
    fs::create_directories(root / "sub");
    const std::set<std::string> removed = {
        "XMLSerialization/addedbyuser/useradded.json.tmp-a1B2c3",
        "preferences.json.tmp",
        "savedgame.json.tmp-Zz09aB",
        "XMLSerialization/addedbyuser/useradded.json.unreadable-2.tmp-Q1w2E3",
        "XMLSerialization/addedbyuser/categories/superFarsiClass.json.tmp-staged",
        "XMLSerialization/addedbyuser/categories/superEnglishClass.json.tmp-staged.tmp-4ThzAM",
        "XMLSerialization/addedbyuser/categories/.staged-commit.tmp-abcdef",
    };
    const std::set<std::string> kept = {
        "XMLSerialization/addedbyuser/useradded.json",
        "XMLSerialization/addedbyuser/notes.tmp-keep-me",
        "XMLSerialization/addedbyuser/useradded.json.unreadable-1",
        "draft.tmp",
        "movie.mkv.tmp-abc123",
        "sub/useradded.json.tmp-abcdef",
        "sub/preferences.json.tmp",
        "preferences.json.tmp-ab",
        "preferences.json.tmp-abc-de",
        "savedgame.json.old.tmp",
    };
    for (const auto* set : {&removed, &kept})
        for (const std::string& p : *set) std::ofstream(root / p) << "x";
    platform::DiskDataFolder folder(dir.path);
    ASSERT_TRUE(folder.Lock(kOwnFiles));
    for (const std::string& p : removed) EXPECT_FALSE(fs::exists(root / p)) << p;
    for (const std::string& p : kept) EXPECT_TRUE(fs::exists(root / p)) << p;
}

// Three lists written together stay in step when the save is cut between two of its renames:
// the next start finishes the set. A note planted to rename other files renames nothing.
TEST(Storage, FilesWrittenTogetherAreFinishedTogetherAfterACutBetweenRenames) {
    test_support::TempDir dir;
    const fs::path root(dir.path);
    const std::string lists = "XMLSerialization/addedbyuser/categories/";
    const std::vector<std::string> names = {lists + "superEnglishClass.json",
                                            lists + "superFarsiClass.json",
                                            lists + "superFinglishClass.json"};
    const auto version = [&](const std::string& v) {
        std::vector<std::pair<std::string, std::string>> files;
        for (const std::string& n : names) files.emplace_back(n, v);
        return files;
    };
    {
        platform::DiskDataFolder folder(dir.path);
        ASSERT_TRUE(folder.CreateDirectory(lists));
        ASSERT_TRUE(folder.WriteTexts(version("old")));
        // The second rename fails (a folder in its place), as a kill there would stop it.
        fs::remove(root / names[1]);
        fs::create_directory(root / names[1]);
        EXPECT_FALSE(folder.WriteTexts(version("new")));
        EXPECT_EQ(Slurp(root / names[0]), "new");
        EXPECT_EQ(Slurp(root / names[2]), "old");
        fs::remove(root / names[1]);
    }
    {
        platform::DiskDataFolder restarted(dir.path);
        ASSERT_TRUE(restarted.Lock(kOwnFiles));
        for (const std::string& n : names) EXPECT_EQ(Slurp(root / n), "new") << n;
        EXPECT_EQ(Entries((root / lists).string()),
                  (std::set<std::string>{"superEnglishClass.json", "superFarsiClass.json",
                                         "superFinglishClass.json"}));
    }

    // A note naming files that are not the game's, or outside its folder.
    for (const std::string& planted :
         {std::string(R"(["XMLSerialization/addedbyuser/categories/victim.txt"])"),
          std::string(R"(["preferences.json"])"), std::string(R"("x")")}) {
        SCOPED_TRACE(planted);
        std::ofstream(root / lists / "victim.txt") << "mine";
        std::ofstream(root / lists / "victim.txt.tmp-staged") << "theirs";
        std::ofstream(root / "preferences.json") << "{}";
        std::ofstream(root / "preferences.json.tmp-staged") << "theirs";
        std::ofstream(root / lists / ".staged-commit") << planted;
        platform::DiskDataFolder again(dir.path);
        ASSERT_TRUE(again.Lock(kOwnFiles));
        EXPECT_EQ(Slurp(root / lists / "victim.txt"), "mine");
        EXPECT_EQ(Slurp(root / "preferences.json"), "{}");
        EXPECT_FALSE(fs::exists(root / lists / ".staged-commit"));
        for (const std::string& n : names) EXPECT_EQ(Slurp(root / n), "new") << n;
    }
}

// A lock file that is not a plain file would let a second copy in: the folder is refused.
TEST(Storage, ALockThatIsALinkOrAFolderRefusesTheFolder) {
    const std::vector<std::pair<const char*, std::function<void(const fs::path&)>>> planted = {
        {"a link to /dev/null", [](const fs::path& p) { fs::create_symlink("/dev/null", p); }},
        {"a dangling link", [](const fs::path& p) { fs::create_symlink(p.string() + "-x", p); }},
        {"a link to a file",
         [](const fs::path& p) {
             std::ofstream(p.string() + "-target") << "";
             fs::create_symlink(p.string() + "-target", p);
         }},
        {"a folder", [](const fs::path& p) { fs::create_directory(p); }},
        {"a pipe", [](const fs::path& p) { ::mkfifo(p.c_str(), 0600); }},
    };
    for (const auto& [what, plant] : planted) {
        SCOPED_TRACE(what);
        test_support::TempDir dir;
        plant(fs::path(dir.path) / ".lock");
        platform::DiskDataFolder folder(dir.path);
        EXPECT_FALSE(folder.Lock());
    }
}
