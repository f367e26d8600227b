#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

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

// Temporary files of a save are named <file>.tmp-XXXXXX; older versions used <file>.tmp.
bool IsTemporaryName(const std::string& name) {
    const size_t at = name.rfind(".tmp");
    if (at == std::string::npos || at == 0) return false;
    const std::string tail = name.substr(at + 4);
    return tail.empty() || (tail.size() == 7 && tail[0] == '-') || tail == "-staged";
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
        if (!WriteText(path + ".tmp-staged", content)) {
            unstage();
            return false;
        }
        staged.push_back(path + ".tmp-staged");
    }
    for (size_t i = 0; i < files.size(); ++i) {
        if (ReplaceFile(*fileCalls, FullPath(staged[i]).c_str(),
                        FullPath(files[i].first).c_str()) != 0) {
            // Renames in one folder fail only when the folder itself does; those already
            // made are kept, the rest are reported.
            lastFailure_ = FailureOf(errno);
            staged.erase(staged.begin(), staged.begin() + static_cast<long>(i));
            unstage();
            return false;
        }
    }
    if (!files.empty())
        SyncFolder(*fileCalls, fs::path(FullPath(files.front().first)).parent_path().string());
    // As at the end of WriteText: the place for a platform's own durability step.
    return true;
}

DiskDataFolder::~DiskDataFolder() {
    if (lockFd_ >= 0) ::close(lockFd_);
}

bool DiskDataFolder::Lock() {
    if (lockFd_ >= 0) return true;
    const std::string path = FullPath(".lock");
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        // A folder where no lock file can be made cannot be written by anyone: nothing to guard.
        platform::Log("data folder: no lock file at " + path + ": " + std::strerror(errno));
        return true;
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
    RemoveStaleTemporaryFiles();
    return true;
}

void DiskDataFolder::RemoveStaleTemporaryFiles() {
    std::error_code ec;
    fs::recursive_directory_iterator it(root_, fs::directory_options::skip_permission_denied, ec);
    for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        const fs::directory_entry& entry = *it;
        std::error_code statError;
        // Symbolic links are removed as links, never followed.
        if (entry.is_directory(statError) && !entry.is_symlink(statError)) continue;
        if (!IsTemporaryName(entry.path().filename().string())) continue;
        std::error_code removeError;
        if (fs::remove(entry.path(), removeError))
            platform::Log("data folder: removed " + entry.path().string() +
                          ", left by a save that did not finish");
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
