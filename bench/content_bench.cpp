// Topic loading and word translation: the work done when the topic screen rebuilds its tiles
// and when a word is shown during a timed turn.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "PlayersTopics.h"
#include "content/DataManager.h"
#include "content/XMLFileSaver.h"
#include "localisation/WordConversion.h"
#include "platform/Context.h"
#include "platform/Services.h"

namespace {

using namespace game;

std::string AssetsRoot() {
    if (const char* env = std::getenv("CHARADES_ASSETS")) return env;
    return CHARADES_SOURCE_ASSETS;
}

// Headless services on the shipped assets and a private data folder.
class BenchWorld {
  public:
    explicit BenchWorld(int userTopics)
        : root(MakeRoot()), resources(AssetsRoot()), folder(root), random(1) {
        Install();
        if (userTopics > 0) WriteUserFile(userTopics);
        shippedBytes =
            resources.ReadText("XMLSerialization/gamedefault/AllCategories").value_or("");
        userBytes = folder.ReadText(XMLFileSaver::UserFilePath("useradded")).value_or("");
    }
    ~BenchWorld() {
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }

    void Install() {
        platform::Services s;
        s.resources = &resources;
        s.dataFolder = &folder;
        s.preferences = &preferences;
        s.random = &random;
        platform::Services::Install(s);
    }

    std::string root;
    platform::Context context;
    platform::DiskResources resources;
    platform::DiskDataFolder folder;
    platform::PreferenceStore preferences;
    platform::Random random;
    std::string shippedBytes, userBytes;

  private:
    static std::string MakeRoot() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "charades-bench-XXXXXX").string();
        return ::mkdtemp(pattern.data()) ? pattern : std::string();
    }

    // User topics whose first ones are entries of shipped topics, so that the merge has words
    // to append.
    void WriteUserFile(int topics) {
        const Data shipped = XMLFileSaver::LoadFileDefault("AllCategories");
        std::vector<std::string> names;
        for (const auto& topic : shipped.allCategoriesWithWords.listOfCategories)
            names.push_back(topic->categoryName);
        const Data user = bench::PlayersTopics(topics, names);
        XMLFileSaver::SaveUserAddedFile("useradded", user);
    }
};

BenchWorld& World(int userTopics) {
    static BenchWorld shippedOnly(0);
    static BenchWorld large(1000);
    BenchWorld& w = userTopics > 0 ? large : shippedOnly;
    w.Install();
    return w;
}

// Both topic files loaded and merged, as the topic screen does on every rebuild.
void BM_LoadAndMergeTopics(benchmark::State& state) {
    BenchWorld& world = World(static_cast<int>(state.range(0)));
    if (world.shippedBytes.empty()) {
        state.SkipWithError("shipped topics missing");
        return;
    }
    for (auto _ : state) {
        const Data shipped = XMLFileSaver::LoadFileDefault("AllCategories");
        const Data user = XMLFileSaver::LoadUserAddedFile("useradded");
        DataManager::MergeUserWords(shipped, user);
        benchmark::DoNotOptimize(shipped.allCategoriesWithWords.listOfCategories.data());
    }
    state.SetBytesProcessed(
        static_cast<int64_t>(state.iterations()) *
        static_cast<int64_t>(world.shippedBytes.size() + world.userBytes.size()));
}
BENCHMARK(BM_LoadAndMergeTopics)->Arg(0)->Arg(1000)->Unit(benchmark::kMillisecond);

// The same bytes through nlohmann::json alone: the floor for the loader above.
void BM_ParseTopicBytesOnly(benchmark::State& state) {
    BenchWorld& world = World(static_cast<int>(state.range(0)));
    if (world.shippedBytes.empty()) {
        state.SkipWithError("shipped topics missing");
        return;
    }
    for (auto _ : state) {
        nlohmann::json shipped = nlohmann::json::parse(world.shippedBytes);
        benchmark::DoNotOptimize(shipped);
        if (!world.userBytes.empty()) {
            nlohmann::json user = nlohmann::json::parse(world.userBytes);
            benchmark::DoNotOptimize(user);
        }
    }
    state.SetBytesProcessed(
        static_cast<int64_t>(state.iterations()) *
        static_cast<int64_t>(world.shippedBytes.size() + world.userBytes.size()));
}
BENCHMARK(BM_ParseTopicBytesOnly)->Arg(0)->Arg(1000)->Unit(benchmark::kMillisecond);

// One word shown in Farsi during a turn: lookups plus one shaping pass.
void BM_GetTranslationFarsi(benchmark::State& state) {
    World(0);
    WordConversion::ReadyAllLanguages();
    const Data shipped = XMLFileSaver::LoadFileDefault("AllCategories");
    const auto& topics = shipped.allCategoriesWithWords.listOfCategories;
    if (topics.empty() || topics[0]->listOfWords.empty()) {
        state.SkipWithError("shipped topics missing");
        return;
    }
    const std::string topic = topics[0]->categoryName;
    const std::string word = topics[0]->listOfWords[0]->name;
    for (auto _ : state) {
        Word shown = WordConversion::GetTranslation(word, LanguageName(Language::FARSI), topic);
        benchmark::DoNotOptimize(shown.name.data());
    }
}
BENCHMARK(BM_GetTranslationFarsi);

}  // namespace

namespace {

// Players' topics in memory, saved once.
struct SaveWorld {
    explicit SaveWorld(int topics) : world(0), data(bench::PlayersTopics(topics)) {
        world.Install();
        XMLFileSaver::SaveUserAddedFile("saved", data);
        bytes = world.folder.ReadText(XMLFileSaver::UserFilePath("saved")).value_or("");
    }
    BenchWorld world;
    Data data;
    std::string bytes;
};

// One word renamed in one topic, then the whole user file saved, as the editor does.
void BM_SaveAfterOneEdit(benchmark::State& state) {
    SaveWorld w(static_cast<int>(state.range(0)));
    w.world.Install();
    const auto& topics = w.data.allCategoriesWithWords.listOfCategories;
    int n = 0;
    for (auto _ : state) {
        topics[topics.size() / 2]->listOfWords[0]->name = "Renamed " + std::to_string(++n);
        if (!XMLFileSaver::SaveUserAddedFile("saved", w.data)) {
            state.SkipWithError("the save failed");
            return;
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(w.bytes.size()));
}
BENCHMARK(BM_SaveAfterOneEdit)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// nlohmann::json parsing the same bytes: a yardstick for the save above.
void BM_ParseSavedBytes(benchmark::State& state) {
    SaveWorld w(static_cast<int>(state.range(0)));
    if (w.bytes.empty()) {
        state.SkipWithError("the topics could not be saved");
        return;
    }
    for (auto _ : state) {
        nlohmann::json parsed = nlohmann::json::parse(w.bytes);
        benchmark::DoNotOptimize(parsed);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(w.bytes.size()));
}
BENCHMARK(BM_ParseSavedBytes)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
