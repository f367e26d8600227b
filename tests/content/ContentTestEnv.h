#pragma once
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "content/DataManager.h"
#include "content/XMLFileSaver.h"
#include "localisation/LanguageListenerRegistry.h"
#include "localisation/UILocalizationManager.h"
#include "localisation/WordConversion.h"
#include "platform/Context.h"
#include "platform/HeadlessServices.h"
#include "session/ScoreBoardTwo.h"
#include "preferences/PreferenceManager.h"

namespace game::testenv {

inline std::filesystem::path MakeTempDir(const char* tag) {
    std::string pattern = (std::filesystem::temp_directory_path() / tag).string() + "-XXXXXX";
    const char* made = ::mkdtemp(pattern.data());
    return made ? std::filesystem::path(made) : std::filesystem::path();
}

inline void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The repository's assets folder.
inline std::string AssetsRoot() {
    if (const char* env = std::getenv("CHARADES_ASSETS")) return env;
    return CHARADES_SOURCE_ASSETS;
}

// Headless services on a fresh data folder and a context of their own, so every test starts as
// a fresh run does; resources from `resourceRoot` (the shipped assets unless a fixture folder is
// given).
// Holds the data folder, made before the services that use it.
struct DataRootHolder {
    std::filesystem::path dataRoot = MakeTempDir("charades-content");
    platform::Context context;
};

class Env : public DataRootHolder, public platform::HeadlessServices {
  public:
    explicit Env(const std::string& resourceRoot = AssetsRoot())
        : HeadlessServices(resourceRoot, dataRoot.string(), 7, Preferences::IN_MEMORY) {
        platform::Services::Install(Bundle());
    }
    ~Env() {
        std::error_code ec;
        std::filesystem::remove_all(dataRoot, ec);
    }
    Env(const Env&) = delete;
    Env& operator=(const Env&) = delete;

    std::filesystem::path Data(const std::string& relative) const { return dataRoot / relative; }
};

// A temporary resource folder that tests fill with small files.
class FixtureResources {
  public:
    FixtureResources() : root(MakeTempDir("charades-fixture")) {}
    ~FixtureResources() {
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    FixtureResources(const FixtureResources&) = delete;
    FixtureResources& operator=(const FixtureResources&) = delete;

    void Add(const std::string& relative, const std::string& text) const {
        WriteFile(root / relative, text);
    }

    std::filesystem::path root;
};

inline bool ShippedFileExists(const std::string& relative) {
    return std::filesystem::is_regular_file(std::filesystem::path(AssetsRoot()) / relative);
}

}  // namespace game::testenv
