#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <utility>

#include <unistd.h>

#include "platform/storage/DataFolder.h"
#include "platform/storage/Resources.h"

namespace fs = std::filesystem;

namespace platform {

namespace {

std::optional<std::string> ReadWhole(const fs::path& p) {
    std::error_code ec;
    if (!fs::is_regular_file(p, ec)) return std::nullopt;
    std::ifstream in(p, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return ss.str();
}

}  // namespace

std::optional<std::string> DiskResources::ReadText(const std::string& path) const {
    for (const char* ext : {".json", ".txt", ""}) {
        if (auto text = ReadWhole(fs::path(root_) / (path + ext))) return text;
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

std::optional<std::string> DiskDataFolder::ReadText(const std::string& path) const {
    return ReadWhole(FullPath(path));
}

bool DiskDataFolder::WriteText(const std::string& path, const std::string& content) {
    const std::string target = FullPath(path);
    // Kept to put back if the storage behind the folder refuses the new content.
    const std::optional<std::string> previous = makeDurable ? ReadWhole(target) : std::nullopt;
    const std::string temp = target + ".tmp";
    FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) return false;
    bool ok = true;
    if (failNextWrites > 0) {
        // Simulates a kill or a full disk half-way through the write.
        --failNextWrites;
        std::fwrite(content.data(), 1, content.size() / 2, f);
        ok = false;
    } else {
        ok = std::fwrite(content.data(), 1, content.size(), f) == content.size();
        ok = std::fflush(f) == 0 && ok;
        ok = ::fsync(fileno(f)) == 0 && ok;
    }
    ok = std::fclose(f) == 0 && ok;
    if (!ok) {
        std::remove(temp.c_str());
        return false;
    }
    std::error_code ec;
    fs::rename(temp, target, ec);
    if (ec) {
        std::remove(temp.c_str());
        return false;
    }
    // Make the rename itself durable.
    const std::string dir = fs::path(target).parent_path().string();
    if (FILE* d = std::fopen(dir.c_str(), "r")) {
        ::fsync(fileno(d));
        std::fclose(d);
    }
    if (makeDurable && !makeDurable()) {
        // What the game reads back must be what is kept: the old file, or none.
        const auto hook = std::exchange(makeDurable, nullptr);
        if (previous)
            WriteText(path, *previous);
        else
            std::remove(target.c_str());
        makeDurable = hook;
        return false;
    }
    return true;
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
    fs::remove(FullPath(path), ec);
    return !fs::exists(FullPath(path), ec);
}

}  // namespace platform
