// What a frame and a start-up of the real game cost on the SDL backend, each beside the same
// work done by bare SDL on the same kind of window and renderer (offscreen, software renderer).
// The bare benchmark runs first and leaves its figure behind, so the game's benchmarks report
// how many times the bare cost they are ("x_bare", by CPU time of the frame loop's thread).
// Frames come in two kinds: a screen standing still (shown again, not drawn) and a screen that
// moves every frame. Beside the in-process figures, start-up and peak memory are measured on
// whole processes: the game's executable against this binary run as a bare SDL program.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>

#include "PlayersTopics.h"
#include "app/Game.h"
#include "content/XMLFileSaver.h"
#include "platform/Context.h"
#include "platform/HeadlessServices.h"
#include "app/scene/Scene.h"
#include "platform/device/Log.h"
#include "platform/sdl/SdlApp.h"
#include "sdl/SdlGame.h"
#include "platform/sdl/SdlBaseline.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/PageScrollList.h"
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

// A fresh data folder for each use of `name` in this process.
std::string DataDir(const std::string& name = "game") {
    const auto path = std::filesystem::temp_directory_path() /
                      ("charades-bench-" + std::to_string(::getpid())) / name;
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
    std::filesystem::create_directories(path);
    return path.string();
}

// A players' topic file of `topics` topics, as the editor writes it.
void WriteUserTopics(const std::string& dataDir, int topics) {
    platform::Context context;  // of this writing only; the game makes its own
    platform::HeadlessServices services(CHARADES_SOURCE_ASSETS, dataDir);
    platform::Services::Install(services.Bundle());
    const game::Data user = bench::PlayersTopics(topics);
    game::XMLFileSaver::SaveUserAddedFile("useradded", user);
    platform::Services::Install({});
}

void Headless() {
    SdlApp::UseHeadlessDrivers();
    platform::SetLogEnabled(false);  // the bench's output stays readable
}

// The game as main.cpp runs it, on the window size the backend picks.
struct GameOnSdl : testsdl::SdlGame {
    explicit GameOnSdl(const std::string& dataDir = DataDir()) : SdlGame(nullptr, dataDir) {}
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

// A kept picture copied over the window and presented: the floor for a frame that changes
// nothing or little.
void BM_BareCopyFrame(benchmark::State& state) {
    Headless();
    SdlBaseline bare;
    if (!bare.Open()) {
        state.SkipWithError("bare SDL did not open");
        return;
    }
    bare.CopyFrame();
    const double cpu = CpuSeconds(), wall = WallSeconds();
    for (auto _ : state) bare.CopyFrame();
    const auto n = static_cast<double>(state.iterations());
    Report(state, {(CpuSeconds() - cpu) / n, (WallSeconds() - wall) / n}, bareFrame);
}
BENCHMARK(BM_BareCopyFrame)->Unit(benchmark::kMicrosecond);

// One frame of the main menu standing still: game frame, the kept picture shown again, present.
void BM_IdleMenuFrame(benchmark::State& state) {
    Headless();
    GameOnSdl g;
    if (!g.Opened()) {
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

// One frame of the play screen in the middle of a turn: the timer's hundredths change every
// frame, nothing else moves.
void BM_MidTurnFrame(benchmark::State& state) {
    Headless();
    GameOnSdl g;
    if (!g.Opened()) {
        state.SkipWithError("the game did not open");
        return;
    }
    if (!g.IntoTurn()) {
        state.SkipWithError("the game did not reach a turn");
        return;
    }
    game::PlayScreenManager& play = *g.game->GetScene().playScreenManager;
    play.defaultDuration = 40;
    g.Frames(30);
    const double cpu = CpuSeconds(), wall = WallSeconds();
    double painted = 0;
    for (auto _ : state) {
        g.app.Step(kStep);
        painted += g.app.Drawer()->LastPaintedArea();
        if (play.defaultDuration < 20) play.defaultDuration = 40;  // never the last seconds
    }
    state.counters["painted"] = painted / static_cast<double>(state.iterations()) / (1080.0 * 1920);
    const auto n = static_cast<double>(state.iterations());
    Report(state, {(CpuSeconds() - cpu) / n, (WallSeconds() - wall) / n}, bareFrame);
}
BENCHMARK(BM_MidTurnFrame)->Unit(benchmark::kMicrosecond);

// One frame of the play screen in its last ten seconds, where something moves every frame: the
// timer label pulses and counts down, the clock tilts.
void BM_LastSecondsFrame(benchmark::State& state) {
    Headless();
    GameOnSdl g;
    if (!g.Opened()) {
        state.SkipWithError("the game did not open");
        return;
    }
    if (!g.IntoLastSeconds()) {
        state.SkipWithError("the game did not reach the last seconds of a turn");
        return;
    }
    game::PlayScreenManager& play = *g.game->GetScene().playScreenManager;
    const double cpu = CpuSeconds(), wall = WallSeconds();
    double painted = 0;
    for (auto _ : state) {
        g.app.Step(kStep);
        painted += g.app.Drawer()->LastPaintedArea();
        if (play.defaultDuration < 2) play.defaultDuration = 9.5f;  // the turn never ends
    }
    // The share of the canvas drawn again per frame.
    state.counters["painted"] = painted / static_cast<double>(state.iterations()) / (1080.0 * 1920);
    const auto n = static_cast<double>(state.iterations());
    Report(state, {(CpuSeconds() - cpu) / n, (WallSeconds() - wall) / n}, bareFrame);
}
BENCHMARK(BM_LastSecondsFrame)->Unit(benchmark::kMicrosecond);

// The topic screen with the 11 shipped topics and 0 / 1,000 / 10,000 players' topics: its first
// frame (counter first_ms, the tap on Next included), then frames standing still, or frames of
// the list easing from page to page (`scrolling`).
// `pause`: frames spent on the menu and on the set-up screen before the taps.
void TopicScreen(benchmark::State& state, bool scrolling, int pause = 30) {
    Headless();
    const int topics = static_cast<int>(state.range(0));
    const std::string data = DataDir("topics-" + std::to_string(topics));
    WriteUserTopics(data, topics);
    GameOnSdl g(data);
    if (!g.Opened()) {
        state.SkipWithError("the game did not open");
        return;
    }
    game::Scene& s = g.game->GetScene();
    // Half a second on each screen before the taps by default: no player reaches the topics
    // sooner, and the game reads their topics in those idle frames.
    g.Frames(3 + pause);
    if (!g.Press(s.mainMenu, "OneOnOneButton")) {
        state.SkipWithError("no set-up screen");
        return;
    }
    g.Frames(pause);
    auto* next = s.gamePlaySettings->Find<platform::Button>("NextButton");
    const double firstWall = WallSeconds();
    if (!next || !next->Click()) {
        state.SkipWithError("no topic screen");
        return;
    }
    g.Frames(1);
    state.counters["first_ms"] = (WallSeconds() - firstWall) * 1e3;
    platform::PageScrollList* pages = s.categoryManager ? s.categoryManager->scrollSnap : nullptr;
    if (!pages) {
        state.SkipWithError("no topic list");
        return;
    }
    g.Frames(30);
    int step = 1;
    const double cpu = CpuSeconds(), wall = WallSeconds();
    for (auto _ : state) {
        if (scrolling && pages->scrollX == pages->CurrentPage() * pages->rect.w) {
            if (pages->CurrentPage() + step < 0 || pages->CurrentPage() + step >= pages->PageCount())
                step = -step;
            pages->GoToPage(pages->CurrentPage() + step);
        }
        g.app.Step(kStep);
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["pages"] = pages->PageCount();
    Report(state, {(CpuSeconds() - cpu) / n, (WallSeconds() - wall) / n}, bareFrame);
}
void BM_TopicScreenIdle(benchmark::State& state) { TopicScreen(state, false); }
void BM_TopicScreenScroll(benchmark::State& state) { TopicScreen(state, true); }
BENCHMARK(BM_TopicScreenIdle)->Arg(0)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TopicScreenScroll)->Arg(0)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
// Taps straight through, a frame apart: the first draw with nothing read ahead.
void BM_TopicScreenStraightThrough(benchmark::State& state) { TopicScreen(state, false, 0); }
BENCHMARK(BM_TopicScreenStraightThrough)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
