#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <system_error>
#include <utility>

#include "platform/device/Log.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Resources.h"

namespace fs = std::filesystem;

namespace platform {

namespace {

// Puts `from` in the place of `to`. Emscripten's in-memory file system keeps a replaced file's
// node in its name table when a rename overwrites it, so the name still resolves after a later
// unlink: a deleted saved game seemed to stay and was never removed from IndexedDB. There the
// old file goes first; nothing reaches IndexedDB before the sync that follows, so the replace
// stays all-or-nothing.
int ReplaceFile(FileCalls& calls, const char* from, const char* to) {
#ifdef __EMSCRIPTEN__
    ::unlink(to);
#endif
    return calls.Rename(from, to);
}

// Makes the renames into a folder durable.
void SyncFolder(FileCalls& calls, const std::string& dir) {
    const int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        calls.Sync(dirFd);
        ::close(dirFd);
    }
}

// Reads a regular file whole, refusing one larger than maxBytes before reading any of it.
std::optional<std::string> ReadWhole(const fs::path& p, size_t maxBytes) {
    // Non-blocking, so that a pipe planted at the name is judged (not a regular file) instead of
    // waited on.
    const int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return std::nullopt;
    std::optional<std::string> out;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
        static_cast<unsigned long long>(st.st_size) <= maxBytes) {
        std::string text;
        text.reserve(static_cast<size_t>(st.st_size));
        char buffer[1 << 16];
        bool ok = true;
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                ok = false;
                break;
            }
            if (n == 0) break;
            text.append(buffer, static_cast<size_t>(n));
            // A file that grows while it is read is judged by what it has become.
            if (text.size() > maxBytes) {
                ok = false;
                break;
            }
        }
        if (ok) out = std::move(text);
    }
    ::close(fd);
    return out;
}

WriteFailure FailureOf(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT:
            return WriteFailure::NO_SPACE;
        case EACCES:
        case EPERM:
        case EROFS:
            return WriteFailure::NOT_WRITABLE;
        case EFBIG:
            return WriteFailure::TOO_BIG;
        default:
            return WriteFailure::OTHER;
    }
}

// A write past the process's file-size limit must fail with EFBIG like any other failed write,
// not end the game with SIGXFSZ.
void IgnoreFileSizeSignal() {
    static const bool ignored = [] {
        std::signal(SIGXFSZ, SIG_IGN);
        return true;
    }();
    (void)ignored;
}

bool WriteAll(FileCalls& calls, int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t n = calls.Write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// Where a set of files written together is told to be complete (see WriteTexts): the paths
// of the files, one JSON array, beside them.
const char* const kCommitName = ".staged-commit";
const char* const kStaged = ".tmp-staged";

// Whether `name` is a temporary name of a save of `base`: base.tmp-XXXXXX (older versions used
// base.tmp), base.tmp-staged and its own base.tmp-staged.tmp-XXXXXX, or one of those of a copy
// kept aside, base.unreadable-N.
bool IsTemporaryNameOf(const std::string& name, const std::string& base) {
    if (name.size() <= base.size() || name.compare(0, base.size(), base) != 0) return false;
    std::string tail = name.substr(base.size());
    if (tail.rfind(".unreadable-", 0) == 0) {
        size_t digits = 12;
        while (digits < tail.size() && std::isdigit(static_cast<unsigned char>(tail[digits])))
            ++digits;
        if (digits == 12) return false;
        tail.erase(0, digits);
    }
    if (tail == ".tmp" || tail == kStaged) return true;
    // A staged file is itself written under a temporary name of its own.
    if (tail.rfind(kStaged, 0) == 0) tail.erase(0, std::strlen(kStaged));
    if (tail.size() != 11 || tail.compare(0, 5, ".tmp-") != 0) return false;
    return std::all_of(tail.begin() + 5, tail.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

// Whether something of any kind (a link included) is at the path.
bool Present(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

}  // namespace

long FileCalls::Write(int fd, const void* data, size_t size) { return ::write(fd, data, size); }
int FileCalls::Sync(int fd) { return ::fsync(fd); }
int FileCalls::Rename(const char* from, const char* to) { return ::rename(from, to); }

FileCalls& FileCalls::System() {
    static FileCalls system;
    return system;
}

std::optional<std::string> DiskResources::ReadText(const std::string& path) const {
    for (const char* ext : {".json", ".txt", ""}) {
        if (auto text = ReadWhole(fs::path(root_) / (path + ext), IDataFolder::MAX_FILE_BYTES * 4))
            return text;
    }
    return std::nullopt;
}

std::string DiskResources::Locate(const std::string& path, const std::string& extension) const {
    std::error_code ec;
    const fs::path p = fs::path(root_) / (path + extension);
    return fs::is_regular_file(p, ec) ? p.string() : std::string();
}

std::string DiskDataFolder::FullPath(const std::string& path) const {
    return (fs::path(root_) / path).string();
}

bool DiskDataFolder::DirectoryExists(const std::string& path) const {
    std::error_code ec;
    return fs::is_directory(FullPath(path), ec);
}

bool DiskDataFolder::CreateDirectory(const std::string& path) {
    std::error_code ec;
    fs::create_directories(FullPath(path), ec);
    return fs::is_directory(FullPath(path), ec);
}

bool DiskDataFolder::FileExists(const std::string& path) const {
    std::error_code ec;
    return fs::is_regular_file(FullPath(path), ec);
}

std::optional<std::string> DiskDataFolder::ReadText(const std::string& path,
                                                    size_t maxBytes) const {
    return ReadWhole(FullPath(path), maxBytes);
}

bool DiskDataFolder::WriteText(const std::string& path, const std::string& content) {
    IgnoreFileSizeSignal();
    lastFailure_ = WriteFailure::NONE;
    const std::string target = FullPath(path);
    const std::string dir = fs::path(target).parent_path().string();
    const auto fail = [this](int error) {
        lastFailure_ = FailureOf(error);
        return false;
    };
    // A file the game would refuse to read back must not replace one it can read: the next
    // start would set the player's topics aside.
    if (content.size() > MAX_FILE_BYTES) {
        lastFailure_ = WriteFailure::TOO_BIG;
        return false;
    }
    // Kept to put back if the storage behind the folder refuses the new content.
    const std::optional<std::string> previous =
        makeDurable ? ReadWhole(target, MAX_FILE_BYTES) : std::nullopt;
    // A name of its own, created exclusively: nothing planted at a known name is followed or
    // overwritten, and two writers never share a temporary file.
    std::string temp = target + ".tmp-XXXXXX";
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return fail(errno);
    FileCalls& calls = *fileCalls;
    bool ok;
    int error = 0;
    if (failNextWrites > 0 && writesBeforeFailure > 0) {
        --writesBeforeFailure;
        ok = WriteAll(calls, fd, content.data(), content.size()) && calls.Sync(fd) == 0;
        if (!ok) error = errno;
    } else if (failNextWrites > 0) {
        // Simulates a kill or a full disk half-way through the write.
        --failNextWrites;
        WriteAll(calls, fd, content.data(), content.size() / 2);
        ok = false;
        error = failNextWritesError;
    } else {
        ok = WriteAll(calls, fd, content.data(), content.size()) && calls.Sync(fd) == 0;
        if (!ok) error = errno;
    }
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && ReplaceFile(calls, temp.c_str(), target.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return fail(error);
    }
    // Make the rename itself durable.
    SyncFolder(calls, dir);
    // The new file is in place and on disk: anything a platform must do to keep it (a sync to
    // browser storage) follows here, and a failure there fails the save.
    if (makeDurable && !makeDurable()) {
        // What the game reads back must be what is kept: the old file, or none.
        const auto hook = std::exchange(makeDurable, nullptr);
        if (previous)
            WriteText(path, *previous);
        else
            std::remove(target.c_str());
        makeDurable = hook;
        lastFailure_ = WriteFailure::OTHER;
        return false;
    }
    return true;
}

bool DiskDataFolder::WriteTexts(const std::vector<std::pair<std::string, std::string>>& files) {
    // Staged under names of their own; a kill before the end leaves the old files as they were.
    std::vector<std::string> staged;
    const auto unstage = [&] {
        for (const std::string& path : staged) ::unlink(FullPath(path).c_str());
    };
    for (const auto& [path, content] : files) {
        if (!WriteText(path + kStaged, content)) {
            unstage();
            return false;
        }
        staged.push_back(path + kStaged);
    }
    if (files.empty()) return true;
    // Once every file is staged whole, a note that says so: from here a kill cannot split the
    // set, as the next start (Lock) finishes the renames the note lists.
    const std::string dir = fs::path(files.front().first).parent_path().string();
    const std::string commit = (dir.empty() ? "" : dir + "/") + kCommitName;
    nlohmann::json paths = nlohmann::json::array();
    for (const auto& file : files) paths.push_back(file.first);
    if (!WriteText(commit, paths.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace))) {
        unstage();
        return false;
    }
    for (size_t i = 0; i < files.size(); ++i) {
        if (ReplaceFile(*fileCalls, FullPath(staged[i]).c_str(),
                        FullPath(files[i].first).c_str()) != 0) {
            // Renames in one folder fail only when the folder itself does; the note stays, and
            // the next start completes the set.
            lastFailure_ = FailureOf(errno);
            return false;
        }
    }
    SyncFolder(*fileCalls, FullPath(dir));
    ::unlink(FullPath(commit).c_str());
    SyncFolder(*fileCalls, FullPath(dir));
    // As at the end of WriteText: the place for a platform's own durability step.
    return true;
}

void DiskDataFolder::FinishCommit(const std::string& dir, const std::vector<std::string>& own) {
    const std::string commit = (dir.empty() ? "" : dir + "/") + kCommitName;
    if (!Present(FullPath(commit))) return;
    const std::optional<std::string> text = ReadWhole(FullPath(commit), MAX_SETTINGS_BYTES);
    const nlohmann::json paths =
        text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    // Only files of the game, in this folder, staged whole: anything else is not our note.
    bool ours = paths.is_array() && !paths.empty();
    for (const auto& path : paths) {
        if (!ours) break;
        ours = path.is_string() &&
               std::find(own.begin(), own.end(), path.get<std::string>()) != own.end() &&
               fs::path(path.get<std::string>()).parent_path().string() == dir;
    }
    if (ours) {
        for (const auto& path : paths) {
            const std::string target = FullPath(path.get<std::string>());
            struct stat st {};
            // Already renamed before the kill when it is gone.
            if (::lstat((target + kStaged).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
            if (ReplaceFile(*fileCalls, (target + kStaged).c_str(), target.c_str()) == 0)
                platform::Log("data folder: finished saving " + target);
        }
        SyncFolder(*fileCalls, FullPath(dir));
    }
    ::unlink(FullPath(commit).c_str());
    SyncFolder(*fileCalls, FullPath(dir));
}

DiskDataFolder::~DiskDataFolder() {
    if (lockFd_ >= 0) ::close(lockFd_);
}

bool DiskDataFolder::Lock(const std::vector<std::string>& ownFiles) {
    if (lockFd_ >= 0) return true;
    const std::string path = FullPath(".lock");
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    // A lock file this user may not write still locks.
    if (fd < 0 && (errno == EACCES || errno == EROFS) && Present(path))
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        const int error = errno;
        // A folder where no file can be made cannot be written by anyone: nothing to guard.
        if ((error == EACCES || error == EROFS) && !Present(path)) {
            platform::Log("data folder: no lock file at " + path + ": " + std::strerror(error));
            return true;
        }
        // A link or a folder in its place would let a second copy in.
        platform::Log("data folder: the lock " + path +
                      " cannot be taken: " + std::strerror(error));
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        platform::Log("data folder: the lock " + path + " is not a file");
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) return false;
        // A file system without locks (a browser's): nothing to guard against there.
        platform::Log("data folder: cannot be locked: " + std::string(std::strerror(error)));
        return true;
    }
    lockFd_ = fd;
    RemoveStaleTemporaryFiles(ownFiles);
    return true;
}

void DiskDataFolder::RemoveStaleTemporaryFiles(const std::vector<std::string>& ownFiles) {
    // Only the names of the game's own saves, in the folders it writes them in: the folder may
    // hold anything else of the user's.
    std::map<std::string, std::vector<std::string>> byFolder;
    for (const std::string& file : ownFiles) {
        const fs::path p(file);
        byFolder[p.parent_path().string()].push_back(p.filename().string());
    }
    for (auto& [dir, names] : byFolder) {
        FinishCommit(dir, ownFiles);
        names.push_back(kCommitName);
        std::error_code ec;
        for (fs::directory_iterator it(FullPath(dir), ec), end; !ec && it != end;
             it.increment(ec)) {
            std::error_code statError;
            // Symbolic links are removed as links, never followed.
            if (it->is_directory(statError) && !it->is_symlink(statError)) continue;
            const std::string name = it->path().filename().string();
            if (std::none_of(names.begin(), names.end(), [&](const std::string& base) {
                    return IsTemporaryNameOf(name, base);
                }))
                continue;
            std::error_code removeError;
            if (fs::remove(it->path(), removeError))
                platform::Log("data folder: removed " + it->path().string() +
                              ", left by a save that did not finish");
        }
    }
}

std::string DiskDataFolder::MoveAside(const std::string& path) {
    std::error_code ec;
    for (int n = 1; n < 10000; ++n) {
        const std::string aside = path + ".unreadable-" + std::to_string(n);
        if (fs::exists(FullPath(aside), ec)) continue;
        fs::rename(FullPath(path), FullPath(aside), ec);
        return ec ? std::string() : aside;
    }
    return {};
}

bool DiskDataFolder::RemoveFile(const std::string& path) {
    std::error_code ec;
    const bool existed = fs::exists(FullPath(path), ec);
    fs::remove(FullPath(path), ec);
    if (fs::exists(FullPath(path), ec)) return false;
    // The slower storage behind the folder must lose it too, or it comes back at the next start.
    return !existed || !makeDurable || makeDurable();
}

}  // namespace platform
