#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/Game.h"
#include "app/scene/Scene.h"
#include "localisation/UILocalizationManager.h"
#include "platform/Context.h"
#include "platform/HeadlessServices.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "session/ScoreBoardTwo.h"
#include "preferences/PreferenceManager.h"
#include "test_support/TempDir.h"

namespace menu_test {

namespace fs = std::filesystem;

inline std::string AssetsRoot() {
    if (const char* env = std::getenv("CHARADES_ASSETS")) return env;
    return CHARADES_SOURCE_ASSETS;
}

// Interface texts of the menus in each language, so that a language change shows in the labels
// whatever wording the shipped files use.
struct Text {
    const char* key;
    const char* farsi;
    const char* finglish;
};
inline constexpr Text kTexts[] = {
    {"Charades", "پانتومیم", "Pantomim"},
    {"One vs One", "یک به یک", "Yek be Yek"},
    {"Team vs Team", "تیم به تیم", "Team be Team"},
    {"Settings", "تنظیمات", "Tanzimat"},
    {"Language", "زبان", "Zaban"},
    {"Sound", "صدا", "Seda"},
    {"On", "روشن", "Roshan"},
    {"Off", "خاموش", "Khamoosh"},
    {"English", "انگلیسی", "Englisi"},
    {"Farsi", "فارسی", "Farsi"},
    {"Finglish", "فینگلیش", "Finglish"},
    {"Next", "بعدی", "Badi"},
    {"Turn Length (minutes)", "مدت هر نوبت (دقیقه)", "Moddat-e har nobat (daghighe)"},
    {"Words per Turn", "کلمه در هر نوبت", "Kalame dar har nobat"},
    {"Rounds", "دور", "Dor"},
    {"Number of Teams", "تعداد تیم", "Tedad-e team"},
    {"Two Teams", "دو تیم", "Do team"},
    {"Three Teams", "سه تیم", "Se team"},
};

inline std::string Escape(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out;
}

// A copy of the shipped resources (by links) with the interface texts replaced by kTexts.
class Resources {
  public:
    Resources() {
        const fs::path assets = AssetsRoot();
        const fs::path root = dir.path;
        for (const auto& entry : fs::directory_iterator(assets))
            if (entry.path().filename() != "XMLSerialization")
                fs::create_directory_symlink(entry.path(), root / entry.path().filename());
        fs::create_directories(root / "XMLSerialization/gamedefault");
        for (const auto& entry : fs::directory_iterator(assets / "XMLSerialization"))
            if (entry.path().filename() != "gamedefault")
                fs::create_symlink(entry.path(),
                                   root / "XMLSerialization" / entry.path().filename());
        for (const auto& entry : fs::directory_iterator(assets / "XMLSerialization/gamedefault")) {
            const std::string stem = entry.path().stem().string();
            if (stem == "English" || stem == "Farsi" || stem == "Finglish") continue;
            fs::create_symlink(entry.path(),
                               root / "XMLSerialization/gamedefault" / entry.path().filename());
        }
        Write("English", [](const Text& t) { return std::string(t.key); });
        Write("Farsi", [](const Text& t) { return std::string(t.farsi); });
        Write("Finglish", [](const Text& t) { return std::string(t.finglish); });
    }
    std::string Root() const { return dir.path; }

  private:
    template <typename F>
    void Write(const std::string& language, F value) {
        std::string json = "{\"languageValues\":[";
        bool first = true;
        for (const Text& t : kTexts) {
            if (!first) json += ",";
            first = false;
            json += "{\"key\":\"" + Escape(t.key) + "\",\"value\":\"" + Escape(value(t)) +
                    "\",\"description\":\"\"}";
        }
        json += "]}";
        std::ofstream(fs::path(dir.path) / "XMLSerialization/gamedefault" / (language + ".json"))
            << json;
    }
    test_support::TempDir dir;
};

// The real game on headless services: preferences in memory (set them before Start), a fresh
// data folder, silent audio and a device whose back key the test presses.
// Made before the services that read from them.
struct MenuSceneFolders {
    Resources texts;
    test_support::TempDir data;
    // Preferences may be set before Start; the game then makes its own context.
    platform::Context context;
};

class MenuScene : public MenuSceneFolders, public platform::HeadlessServices {
  public:
    MenuScene()
        : HeadlessServices(texts.Root(), data.path, 11, Preferences::IN_MEMORY),
          services(Bundle()) {
        platform::Services::Install(services);
    }
    ~MenuScene() {
        game.reset();
    }

    // Builds the scene (a new Game starts from the process-wide state of a fresh run) and runs
    // its first frame.
    void Start() {
        game = std::make_unique<game::Game>(services);
        Frame();
    }
    void Frame() { game->Frame(1.f / 60); }
    // The back key is down for exactly one frame.
    void PressBack() {
        device.backPressed = true;
        Frame();
        device.backPressed = false;
    }

    game::Scene& S() { return game->GetScene(); }
    template <typename T = platform::Element>
    T* Get(platform::Element* panel, const std::string& path) {
        T* found = panel->Find<T>(path);
        EXPECT_NE(found, nullptr) << "no " << path << " under " << panel->name;
        return found;
    }
    // Taps a real button, then lets a frame pass.
    void Tap(platform::Element* panel, const std::string& path) {
        auto* button = Get<platform::Button>(panel, path);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->Click()) << path << " did not take the tap";
        Frame();
    }
    void TapToggle(platform::Element* panel, const std::string& path) {
        auto* toggle = Get<platform::Toggle>(panel, path);
        ASSERT_NE(toggle, nullptr);
        EXPECT_TRUE(toggle->Click()) << path << " did not take the tap";
        Frame();
    }
    std::string TextOf(platform::Element* panel, const std::string& path) {
        auto* label = Get<platform::Label>(panel, path);
        return label ? label->text : "";
    }
    // What the interface shows for a key in the active language.
    std::string Shown(game::UiKey key) {
        return game::UILocalizationManager::ins->GetAppropriateText(key);
    }

    platform::Services services;
    std::unique_ptr<game::Game> game;
};

}  // namespace menu_test
