#pragma once
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// Why the last write failed, so that a player can be told what to do about it.
enum class WriteFailure { NONE, NO_SPACE, NOT_WRITABLE, TOO_BIG, OTHER };

// The writable per-user data folder. Paths are relative to it, with "/" separators.
class IDataFolder {
  public:
    // Files larger than these are refused before they are read (and read as unreadable): the
    // player's topics, and small files such as settings.
    static constexpr size_t MAX_FILE_BYTES = 32u << 20;
    static constexpr size_t MAX_SETTINGS_BYTES = 4u << 20;

    virtual ~IDataFolder() = default;
    virtual bool DirectoryExists(const std::string& path) const = 0;
    // Creates the directory with any missing parents; true when it exists afterwards.
    virtual bool CreateDirectory(const std::string& path) = 0;
    virtual bool FileExists(const std::string& path) const = 0;
    // Nothing for a file that is missing, unreadable or larger than maxBytes.
    virtual std::optional<std::string> ReadText(const std::string& path,
                                                size_t maxBytes = MAX_FILE_BYTES) const = 0;
    // Atomic: writes a temporary file of its own beside the target, flushes it and renames it
    // over the old file. False on any failure, and the old file is left whole.
    virtual bool WriteText(const std::string& path, const std::string& content) = 0;
    virtual WriteFailure LastWriteFailure() const { return WriteFailure::OTHER; }
    // Files that belong together, (path, content), all in one folder: every one is written, or
    // none is changed. Each is first written whole beside its target; only when all are there
    // do they replace the old files, and a save cut short after that point is finished by the
    // next Lock.
    virtual bool WriteTexts(const std::vector<std::pair<std::string, std::string>>& files) = 0;
    // Moves a file aside to path + ".unreadable-N" (the first N not taken); returns the new path
    // or "" on failure.
    virtual std::string MoveAside(const std::string& path) = 0;
    // Deletes a file; true when it is gone afterwards (also when there was none), in the storage
    // behind the folder too.
    virtual bool RemoveFile(const std::string& path) = 0;
};

// The system calls a save is made of. The game uses the system's own; a test hands in others
// to see the order they come in, or to make one fail.
class FileCalls {
public:
    virtual ~FileCalls() = default;
    virtual long Write(int fd, const void* data, size_t size);
    virtual int Sync(int fd);
    virtual int Rename(const char* from, const char* to);
    static FileCalls& System();
};

class DiskDataFolder : public IDataFolder {
  public:
    explicit DiskDataFolder(std::string root) : root_(std::move(root)) {}
    ~DiskDataFolder() override;
    DiskDataFolder(const DiskDataFolder&) = delete;
    DiskDataFolder& operator=(const DiskDataFolder&) = delete;
    bool DirectoryExists(const std::string& path) const override;
    bool CreateDirectory(const std::string& path) override;
    bool FileExists(const std::string& path) const override;
    std::optional<std::string> ReadText(const std::string& path,
                                        size_t maxBytes = MAX_FILE_BYTES) const override;
    bool WriteText(const std::string& path, const std::string& content) override;
    WriteFailure LastWriteFailure() const override { return lastFailure_; }
    bool WriteTexts(const std::vector<std::pair<std::string, std::string>>& files) override;
    std::string MoveAside(const std::string& path) override;
    bool RemoveFile(const std::string& path) override;
    std::string FullPath(const std::string& path) const;
    const std::string& Root() const { return root_; }

    // Takes an advisory lock on the folder, held while this object lives, so that a second copy
    // of the game cannot write into it; false when another process holds it or the lock file
    // cannot be used (a link or a folder in its place). Once locked, finishes a set of files
    // (WriteTexts) that a kill cut short after all were staged, and removes the temporary files
    // that saves of `ownFiles` (the game's own files, paths in the folder) left behind.
    bool Lock(const std::vector<std::string>& ownFiles = {});
    bool IsLocked() const { return lockFd_ >= 0; }

    // Test seam: the next n writes fail midway, after the temporary file was partly written,
    // with this error (a full disk unless told otherwise).
    int failNextWrites = 0;
    int failNextWritesError = 28;  // ENOSPC
    // ... after this many writes have gone through.
    int writesBeforeFailure = 0;
    // Runs after each write's rename, before it reports; false fails the write and puts the old
    // file back. Where the folder is a copy of slower storage (the browser's IndexedDB), it
    // waits until that storage holds the folder.
    std::function<bool()> makeDurable;
    // Test seam: every write, fsync and rename of a save goes through these.
    FileCalls* fileCalls = &FileCalls::System();

  private:
    void RemoveStaleTemporaryFiles(const std::vector<std::string>& ownFiles);
    void FinishCommit(const std::string& dir, const std::vector<std::string>& ownFiles);
    std::string root_;
    WriteFailure lastFailure_ = WriteFailure::NONE;
    int lockFd_ = -1;
};

}  // namespace platform
