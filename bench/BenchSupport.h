#pragma once
// Small pieces the benchmark files share: clocks, fresh data folders, the headless drivers.
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <string>

#include "platform/device/Log.h"
#include "platform/sdl/SdlApp.h"

namespace bench {

inline double CpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

inline double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// A fresh data folder for each use of `name` in this process.
inline std::string DataDir(const std::string& name = "game") {
    const auto path = std::filesystem::temp_directory_path() /
                      ("charades-bench-" + std::to_string(::getpid())) / name;
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
    std::filesystem::create_directories(path);
    return path.string();
}

inline void Headless() {
    platform::sdl::SdlApp::UseHeadlessDrivers();
    platform::SetLogEnabled(false);  // the bench's output stays readable
}

}  // namespace bench
