#pragma once
#include <functional>
#include <optional>
#include <string>

namespace platform {

// The writable per-user data folder. Paths are relative to it, with "/" separators.
class IDataFolder {
public:
    virtual ~IDataFolder() = default;
    virtual bool DirectoryExists(const std::string& path) const = 0;
    // Creates the directory with any missing parents; true when it exists afterwards.
    virtual bool CreateDirectory(const std::string& path) = 0;
    virtual bool FileExists(const std::string& path) const = 0;
    virtual std::optional<std::string> ReadText(const std::string& path) const = 0;
    // Atomic: writes a temporary file beside the target, flushes it and renames it over the old
    // file. False on any failure, and the old file is left whole.
    virtual bool WriteText(const std::string& path, const std::string& content) = 0;
    // Moves a file aside to path + ".unreadable-N" (the first N not taken); returns the new path
    // or "" on failure.
    virtual std::string MoveAside(const std::string& path) = 0;
    // Deletes a file; true when it is gone afterwards (also when there was none).
    virtual bool RemoveFile(const std::string& path) = 0;
};

class DiskDataFolder : public IDataFolder {
public:
    explicit DiskDataFolder(std::string root) : root_(std::move(root)) {}
    bool DirectoryExists(const std::string& path) const override;
    bool CreateDirectory(const std::string& path) override;
    bool FileExists(const std::string& path) const override;
    std::optional<std::string> ReadText(const std::string& path) const override;
    bool WriteText(const std::string& path, const std::string& content) override;
    std::string MoveAside(const std::string& path) override;
    bool RemoveFile(const std::string& path) override;
    std::string FullPath(const std::string& path) const;
    const std::string& Root() const { return root_; }
    // Test seam: the next n writes fail midway, after the temporary file was partly written.
    int failNextWrites = 0;
    // Runs after each write's rename, before it reports; false fails the write and puts the old
    // file back. Where the folder is a copy of slower storage (the browser's IndexedDB), it
    // waits until that storage holds the folder.
    std::function<bool()> makeDurable;

private:
    std::string root_;
};

}  // namespace platform
