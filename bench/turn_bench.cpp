// The timed turn: dealing and formatting a word (done on every answer) and one frame of the play
// screen while the last-seconds warning animates (done sixty times a second).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "app/Game.h"
#include "app/scene/Scene.h"
#include "content/DataManager.h"
#include "platform/HeadlessServices.h"
#include "platform/ui/Element.h"
#include "platform/ui/Label.h"
#include "preferences/PreferenceManager.h"
#include "session/PlayScreenManager.h"
#include "session/ScoreBoardTwo.h"

namespace {

using namespace game;

std::string TurnAssetsRoot() {
    if (const char* env = std::getenv("CHARADES_ASSETS")) return env;
    return CHARADES_SOURCE_ASSETS;
}

std::string MakeBenchRoot() {
    std::random_device rd;
    const auto path =
        std::filesystem::temp_directory_path() / ("charades-turn-bench-" + std::to_string(rd()));
    std::filesystem::create_directories(path);
    return path.string();
}

// The real game on headless services, in a game of two players with its first turn dealt.
struct TurnWorldFolder {
    std::string root = MakeBenchRoot();
};

class TurnWorld : public TurnWorldFolder, public platform::HeadlessServices {
  public:
    explicit TurnWorld(const std::string& language)
        : HeadlessServices(TurnAssetsRoot(), root, 3, Preferences::IN_MEMORY) {
        game = std::make_unique<Game>(Bundle());
        PreferenceManager::SetActiveLanguage(language);
        PreferenceManager::SetNumberWords(1000);  // the turn never closes under the benchmark
        PreferenceManager::SetTimerDurationSeconds(60);
        game->Frame(1.f / 60);
        game->Frame(1.f / 60);
        auto& board = ScoreBoardTwo::GetInstance();
        board.IsGameOneVsOne(true);
        Play().StartGame();
        board.InitializeGamePlay(true, game::PreferenceManager::Current());
        const auto& shipped = DataManager::ins->loadedData.allCategoriesWithWords.listOfCategories;
        if (!shipped.empty()) topics = {shipped.front()};
    }
    ~TurnWorld() {
        game.reset();
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    PlayScreenManager& Play() { return *game->GetScene().playScreenManager; }

    std::unique_ptr<Game> game;
    std::vector<CategoryPtr> topics;
};

// A whole deal: the shuffled pool of the shipped topic and the first word, formatted.
void BM_DealWord(benchmark::State& state, const std::string& language) {
    TurnWorld world(language);
    PlayScreenManager& play = world.Play();
    play.language = LanguageFromName(language);
    for (auto _ : state) {
        play.shownWords.clear();
        play.AssignCategory(world.topics, 0);
        benchmark::DoNotOptimize(play.instanceUserOption->text);
    }
}
BENCHMARK_CAPTURE(BM_DealWord, English, std::string("English"));
BENCHMARK_CAPTURE(BM_DealWord, Farsi, std::string("Farsi"));

// Formatting alone: translation lookup, underscores, wrapping, the parenthesis break.
void BM_FormatWord(benchmark::State& state, const std::string& language) {
    TurnWorld world(language);
    PlayScreenManager& play = world.Play();
    play.language = LanguageFromName(language);
    play.AssignCategory(world.topics, 0);
    const Word word = *play.currentWordShownAtPresent;
    for (auto _ : state) benchmark::DoNotOptimize(play.FormatWord(word));
}
BENCHMARK_CAPTURE(BM_FormatWord, English, std::string("English"));
BENCHMARK_CAPTURE(BM_FormatWord, Farsi, std::string("Farsi"));

// One frame of the whole headless game with the play screen in its last seconds: countdown,
// timer pulse, clock tilt, scheduler and layout; no drawing.
void BM_PlayScreenWarningFrame(benchmark::State& state) {
    TurnWorld world("English");
    PlayScreenManager& play = world.Play();
    play.AssignCategory(world.topics, 0);
    play.Show();
    play.defaultDuration = 9.5f;
    world.game->Frame(1.f / 60);
    for (auto _ : state) {
        if (play.defaultDuration < 1) play.defaultDuration = 9.5f;
        world.game->Frame(1.f / 60);
    }
    state.counters["warning"] = play.isTimerSoundEnabled ? 1 : 0;
}
BENCHMARK(BM_PlayScreenWarningFrame);

}  // namespace
