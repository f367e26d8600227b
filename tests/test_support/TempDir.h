#pragma once
#include <filesystem>
#include <random>
#include <string>

namespace test_support {

// A fresh empty folder, removed with everything in it when the object goes.
struct TempDir {
    TempDir() {
        std::random_device rd;
        path = (std::filesystem::temp_directory_path() /
                ("charades-test-" + std::to_string(rd()) + std::to_string(rd())))
                   .string();
        std::filesystem::create_directories(path);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    std::string path;
};

}  // namespace test_support
