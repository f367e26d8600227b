#pragma once
#include <optional>
#include <string>

namespace platform {

// Read-only resources shipped with the game, addressed by path without extension.
class IResources {
public:
    virtual ~IResources() = default;
    virtual std::optional<std::string> ReadText(const std::string& path) const = 0;
    // Full path of a resource file for loaders that need one (pictures, sounds); "" if absent.
    virtual std::string Locate(const std::string& path, const std::string& extension) const = 0;
};

// Resources in a folder on disk; a path is tried with ".json", ".txt" and as given.
class DiskResources : public IResources {
public:
    explicit DiskResources(std::string root) : root_(std::move(root)) {}
    std::optional<std::string> ReadText(const std::string& path) const override;
    std::string Locate(const std::string& path, const std::string& extension) const override;
    const std::string& Root() const { return root_; }

private:
    std::string root_;
};

}  // namespace platform
