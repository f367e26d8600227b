// What a frame and a start-up of the real game cost on the SDL backend, each beside the same
// work done by bare SDL on the same kind of window and renderer (offscreen, software renderer).
// The bare benchmark runs first and leaves its figure behind, so the game's benchmarks report
// how many times the bare cost they are ("x_bare", by CPU time of the frame loop's thread).
// Frames come in two kinds: a screen standing still (shown again, not drawn) and a screen that
// moves every frame (drawn in full).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>

#include "app/Game.h"
#include "app/scene/Scene.h"
#include "platform/device/Log.h"
#include "platform/sdl/SdlApp.h"
#include "platform/sdl/SdlBaseline.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "preparation/CategoryManager.h"
#include "preparation/CategoryView.h"
#include "session/PlayScreenManager.h"

namespace {

using platform::sdl::SdlApp;
using platform::sdl::SdlBaseline;

constexpr float kStep = 1.f / 60.f;

double CpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

const std::string& DataDir() {
    static const std::string dir = [] {
        const auto path = std::filesystem::temp_directory_path() /
                          ("charades-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        return path.string();
    }();
    return dir;
}

void Headless() {
    SdlApp::UseHeadlessDrivers();
    platform::SetLogEnabled(false);  // the bench's output stays readable
}

// The game as main.cpp runs it.
struct GameOnSdl {
    SdlApp app;
    std::unique_ptr<game::Game> game;
    bool Open() {
        platform::sdl::SdlAppOptions options;
        options.dataDir = DataDir();
        options.fixedStep = true;
        if (!app.Open(options)) return false;
        game = std::make_unique<game::Game>(app.GetServices());
        app.Attach(game->Root(), [this](float dt) { game->Frame(dt); });
        return true;
    }
    ~GameOnSdl() { game.reset(); }  // the game goes before its services

    void Frames(int n) {
        for (int i = 0; i < n; ++i) app.Step(kStep);
    }
    // A tap on a button of a panel, and the frame that follows.
    bool Press(platform::Element* panel, const std::string& path) {
        auto* button = panel ? panel->Find<platform::Button>(path) : nullptr;
        if (!button || !button->Click()) return false;
        Frames(1);
        return true;
    }
    // A deliberate tap on what has just come into view (sooner counts as a double tap).
    bool PressAfterPause(platform::Element* panel, const std::string& path) {
        Frames(24);
        return Press(panel, path);
    }
    // A two-player game of the shortest turns, from the main menu into the last ten seconds of
    // the first turn, where the timer pulses and the clock tilts.
    bool IntoLastSeconds() {
        game::Scene& s = game->GetScene();
        Frames(3);
        if (!Press(s.mainMenu, "OneOnOneButton")) return false;
        if (auto* timer = s.gamePlaySettings->Find<platform::Slider>("TimerCard/Slider"))
            timer->SetValue(timer->MinValue());
        if (!Press(s.gamePlaySettings, "NextButton") || !s.categoryManager ||
            s.categoryManager->m_CategoryView_List.empty())
            return false;
        platform::Toggle* tile = s.categoryManager->m_CategoryView_List[0]->selectionToggle;
        if (!tile || !tile->Click()) return false;
        Frames(1);
        if (!Press(s.categorySelection, "PlayButton") || !PressAfterPause(s.roundMenu, "TapArea") ||
            !PressAfterPause(s.turnMenu, "StartButton"))
            return false;
        Frames(200);  // 3-2-1
        game::PlayScreenManager& play = *s.playScreenManager;
        for (int i = 0; i < 60 * 600 && play.defaultDuration > 9.5f; ++i) game->Frame(kStep);
        Frames(30);
        return s.playScreen->IsActiveSelf() && play.defaultDuration > 0 &&
               play.defaultDuration <= game::PlayScreenManager::WARNING_SECONDS;
    }
};

// Per-iteration costs the bare benchmarks measured, for the game's to compare with.
struct Figures {
    double cpu = 0, wall = 0;
};
Figures bareFrame, bareStartup;

void Report(benchmark::State& state, const Figures& mine, const Figures& bare) {
    state.counters["cpu_us"] = mine.cpu * 1e6;
    if (bare.cpu > 0) state.counters["x_bare"] = mine.cpu / bare.cpu;
    if (bare.wall > 0) state.counters["x_bare_wall"] = mine.wall / bare.wall;
}

void BM_BareFrame(benchmark::State& state) {
    Headless();
    SdlBaseline bare;
    if (!bare.Open()) {
        state.SkipWithError("bare SDL did not open");
        return;
    }
    bare.Frame();
    const double cpu = CpuSeconds(), wall = WallSeconds();
    for (auto _ : state) bare.Frame();
    const auto n = static_cast<double>(state.iterations());
    bareFrame = {(CpuSeconds() - cpu) / n, (WallSeconds() - wall) / n};
    Report(state, bareFrame, {});
}
BENCHMARK(BM_BareFrame)->Unit(benchmark::kMicrosecond);

// One frame of the main menu standing still: game frame, the kept picture shown again, present.
void BM_IdleMenuFrame(benchmark::State& state) {
    Headless();
    GameOnSdl g;
    if (!g.Open()) {
        state.SkipWithError("the game did not open");
        return;
    }
    for (int i = 0; i < 30; ++i) g.app.Step(kStep);  // past the first frames and their caching
    const double cpu = CpuSeconds(), wall = WallSeconds();
    for (auto _ : state) g.app.Step(kStep);
    const auto n = static_cast<double>(state.iterations());
    Report(state, {(CpuSeconds() - cpu) / n, (WallSeconds() - wall) / n}, bareFrame);
}
BENCHMARK(BM_IdleMenuFrame)->Unit(benchmark::kMicrosecond);

// One frame of the play screen in its last ten seconds, where something moves every frame: the
// timer label pulses and counts down, the clock tilts.
void BM_LastSecondsFrame(benchmark::State& state) {
    Headless();
    GameOnSdl g;
    if (!g.Open()) {
        state.SkipWithError("the game did not open");
        return;
    }
    if (!g.IntoLastSeconds()) {
        state.SkipWithError("the game did not reach the last seconds of a turn");
        return;
    }
    game::PlayScreenManager& play = *g.game->GetScene().playScreenManager;
    const double cpu = CpuSeconds(), wall = WallSeconds();
    for (auto _ : state) {
        g.app.Step(kStep);
        if (play.defaultDuration < 2) play.defaultDuration = 9.5f;  // the turn never ends
    }
    const auto n = static_cast<double>(state.iterations());
    Report(state, {(CpuSeconds() - cpu) / n, (WallSeconds() - wall) / n}, bareFrame);
}
BENCHMARK(BM_LastSecondsFrame)->Unit(benchmark::kMicrosecond);

// SDL start-up, window, renderer, font open and one presented frame.
void BM_BareStartup(benchmark::State& state) {
    Headless();
    Figures total;
    for (auto _ : state) {
        const double cpu = CpuSeconds(), wall = WallSeconds();
        {
            SdlBaseline bare;
            if (!bare.Open()) {
                state.SkipWithError("bare SDL did not open");
                return;
            }
            bare.Frame();
            total.cpu += CpuSeconds() - cpu;
            total.wall += WallSeconds() - wall;
            state.PauseTiming();  // shutting down is not start-up
        }
        state.ResumeTiming();
    }
    const auto n = static_cast<double>(state.iterations());
    bareStartup = {total.cpu / n, total.wall / n};
    Report(state, bareStartup, {});
}
BENCHMARK(BM_BareStartup)->Unit(benchmark::kMillisecond);

// The game's start-up up to its first presented frame: SDL, window, renderer, fonts, audio,
// services, the scene built and one frame drawn and presented.
void BM_Startup(benchmark::State& state) {
    Headless();
    Figures total;
    for (auto _ : state) {
        const double cpu = CpuSeconds(), wall = WallSeconds();
        {
            GameOnSdl g;
            if (!g.Open()) {
                state.SkipWithError("the game did not open");
                return;
            }
            g.app.Step(kStep);
            total.cpu += CpuSeconds() - cpu;
            total.wall += WallSeconds() - wall;
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
    const auto n = static_cast<double>(state.iterations());
    Report(state, {total.cpu / n, total.wall / n}, bareStartup);
}
BENCHMARK(BM_Startup)->Unit(benchmark::kMillisecond);

}  // namespace
