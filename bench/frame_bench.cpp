// What a frame of the real game costs on the SDL backend, beside the same work done by bare
// SDL on the same kind of window and renderer (offscreen, software renderer); start-up and
// memory are in startup_bench.cpp.
// The bare benchmarks run first and leave their figures behind, so the game's benchmarks report
// how many times the bare cost they are ("x_bare", by CPU time of the frame loop's thread).
// Frames are measured at the phone's own 1080 x 1920 canvas, beside two floors at that size: a
// bare clear and present ("x_bare") and a bare copy of a kept window-sized picture and present
// ("x_copy", what a kept-picture renderer cannot go under). The rows named DefaultWindow run on
// the small window the backend picks by itself, which flatters every figure.
// Frames come in two kinds: a screen standing still (shown again, not drawn) and a screen that
// moves every frame.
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

#include "BenchSupport.h"
#include "PlayersTopics.h"
#include "app/Game.h"
#include "app/scene/Scene.h"
#include "content/XMLFileSaver.h"
#include "platform/Context.h"
#include "platform/HeadlessServices.h"
#include "platform/device/Log.h"
#include "platform/sdl/SdlApp.h"
#include "platform/sdl/SdlBaseline.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/PageScrollList.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "preparation/CategoryManager.h"
#include "preparation/CategoryView.h"
#include "sdl/SdlGame.h"
#include "session/PlayScreenManager.h"
#include "session/TurnManager.h"

namespace {

using bench::CpuSeconds;
using bench::DataDir;
using bench::Headless;
using bench::WallSeconds;
using platform::sdl::SdlApp;
using platform::sdl::SdlBaseline;

constexpr float kStep = 1.f / 60.f;

// A players' topic file of `topics` topics, as the editor writes it.
void WriteUserTopics(const std::string& dataDir, int topics) {
    platform::Context context;  // of this writing only; the game makes its own
    platform::HeadlessServices services(CHARADES_SOURCE_ASSETS, dataDir);
    platform::Services::Install(services.Bundle());
    const game::Data user = bench::PlayersTopics(topics);
    game::XMLFileSaver::SaveUserAddedFile("useradded", user);
    platform::Services::Install({});
}

// The game as main.cpp runs it, on the window size the backend picks.
struct GameOnSdl : testsdl::SdlGame {
    explicit GameOnSdl(const std::string& dataDir = DataDir()) : SdlGame(nullptr, dataDir) {}
};

// The game on a window of the phone's canvas, 1080 x 1920, or of the backend's own size when
// `window` is null.
struct GameOnPhone : testsdl::SdlGame {
    explicit GameOnPhone(const std::string& dataDir = DataDir(), const char* window = kPhone)
        : SdlGame(window, dataDir) {}
    static constexpr const char* kPhone = "1080x1920";
};

// Per-iteration costs the bare benchmarks measured, for the game's to compare with.
struct Figures {
    double cpu = 0, wall = 0;
};
Figures bareFrame, bareStartup;
// At the phone's canvas: clear and present, and a kept picture copied and presented.
Figures phoneClear, phoneCopy;

void Report(benchmark::State& state, const Figures& mine, const Figures& bare) {
    state.counters["cpu_us"] = mine.cpu * 1e6;
    if (bare.cpu > 0) state.counters["x_bare"] = mine.cpu / bare.cpu;
    if (bare.wall > 0) state.counters["x_bare_wall"] = mine.wall / bare.wall;
}

// A frame at the phone's canvas against both floors of the same size.
void ReportPhone(benchmark::State& state, const Figures& mine) {
    Report(state, mine, phoneClear);
    if (phoneCopy.cpu > 0) state.counters["x_copy"] = mine.cpu / phoneCopy.cpu;
    if (phoneCopy.wall > 0) state.counters["x_copy_wall"] = mine.wall / phoneCopy.wall;
}

// Per-frame figures of a loop of `state`, one Step of `g` an iteration after `before`; with the
// share of the canvas drawn again and the text textures, rings and resized copies made, a frame.
template <typename Before>
Figures FrameLoop(benchmark::State& state, testsdl::SdlGame& g, Before before) {
    const platform::sdl::SdlRenderer& drawer = *g.app.Drawer();
    const size_t texts = drawer.TextRendered(), rings = drawer.RingsMade();
    const size_t resized = drawer.ScaledCopiesMade();
    double area = 0;
    const double cpu = CpuSeconds(), wall = WallSeconds();
    for (auto _ : state) {
        before();
        g.app.Step(kStep);
        area += drawer.LastPaintedArea();
    }
    const auto n = static_cast<double>(state.iterations());
    Figures f{(CpuSeconds() - cpu) / n, (WallSeconds() - wall) / n};
    state.counters["painted"] = area / n / (1080.0 * 1920);
    state.counters["texts"] = static_cast<double>(drawer.TextRendered() - texts) / n;
    state.counters["rings"] = static_cast<double>(drawer.RingsMade() - rings) / n;
    state.counters["ring_kb"] = static_cast<double>(drawer.Bytes().rings) / 1024;
    state.counters["ring_n"] = static_cast<double>(drawer.RingCount());
    state.counters["resized"] = static_cast<double>(drawer.ScaledCopiesMade() - resized) / n;
    state.counters["resized_kb"] = static_cast<double>(drawer.Bytes().scaled) / 1024;
    return f;
}

// Frames of bare SDL, cleared (or a kept window-sized picture copied) and presented, on the
// window the backend picks or on one of the phone's canvas.
Figures BareFrames(benchmark::State& state, bool phone, bool copy) {
    Headless();
    if (phone) ::setenv("CHARADES_WINDOW", GameOnPhone::kPhone, 1);
    SdlBaseline bare;
    const bool opened = bare.Open();
    if (phone) ::unsetenv("CHARADES_WINDOW");
    if (!opened) {
        state.SkipWithError("bare SDL did not open");
        return {};
    }
    const auto frame = [&] { copy ? bare.CopyFrame() : bare.Frame(); };
    frame();
    const double cpu = CpuSeconds(), wall = WallSeconds();
    for (auto _ : state) frame();
    const auto n = static_cast<double>(state.iterations());
    return {(CpuSeconds() - cpu) / n, (WallSeconds() - wall) / n};
}

void BM_BareFrame(benchmark::State& state) {
    bareFrame = BareFrames(state, false, false);
    Report(state, bareFrame, {});
}
BENCHMARK(BM_BareFrame)->Unit(benchmark::kMicrosecond);

// A kept picture copied over the window and presented: the floor for a frame that changes
// nothing or little.
void BM_BareCopyFrame(benchmark::State& state) {
    Report(state, BareFrames(state, false, true), bareFrame);
}
BENCHMARK(BM_BareCopyFrame)->Unit(benchmark::kMicrosecond);

// The two floors at the phone's canvas, for every frame benchmark after them.
void BM_PhoneBareFrame(benchmark::State& state) {
    phoneClear = BareFrames(state, true, false);
    Report(state, phoneClear, {});
}
BENCHMARK(BM_PhoneBareFrame)->Unit(benchmark::kMicrosecond);

void BM_PhoneBareCopyFrame(benchmark::State& state) {
    phoneCopy = BareFrames(state, true, true);
    Report(state, phoneCopy, phoneClear);
}
BENCHMARK(BM_PhoneBareCopyFrame)->Unit(benchmark::kMicrosecond);

// One frame of the main menu standing still: game frame, the kept picture shown again, present.
void IdleMenu(benchmark::State& state, const char* window) {
    Headless();
    GameOnPhone g(DataDir(), window);
    if (!g.Opened()) {
        state.SkipWithError("the game did not open");
        return;
    }
    g.Frames(30);  // past the first frames and their caching
    ReportPhone(state, FrameLoop(state, g, [] {}));
}
void BM_IdleMenuFrame(benchmark::State& state) { IdleMenu(state, GameOnPhone::kPhone); }
void BM_IdleMenuFrameDefaultWindow(benchmark::State& state) { IdleMenu(state, nullptr); }
BENCHMARK(BM_IdleMenuFrame)->Unit(benchmark::kMicrosecond);

// One frame of the play screen in the middle of a turn: the timer's hundredths change every
// frame, nothing else moves.
void MidTurn(benchmark::State& state, const char* window) {
    Headless();
    GameOnPhone g(DataDir(), window);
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
    ReportPhone(state, FrameLoop(state, g, [&] {
                    if (play.defaultDuration < 20)
                        play.defaultDuration = 40;  // never the last seconds
                }));
}
void BM_MidTurnFrame(benchmark::State& state) { MidTurn(state, GameOnPhone::kPhone); }
void BM_MidTurnFrameDefaultWindow(benchmark::State& state) { MidTurn(state, nullptr); }
BENCHMARK(BM_MidTurnFrame)->Unit(benchmark::kMicrosecond);

// One frame of the play screen in its last ten seconds, where something moves every frame: the
// timer label pulses and counts down, the clock tilts.
void LastSeconds(benchmark::State& state, const char* window) {
    Headless();
    GameOnPhone g(DataDir(), window);
    if (!g.Opened()) {
        state.SkipWithError("the game did not open");
        return;
    }
    if (!g.IntoLastSeconds()) {
        state.SkipWithError("the game did not reach the last seconds of a turn");
        return;
    }
    game::PlayScreenManager& play = *g.game->GetScene().playScreenManager;
    ReportPhone(state, FrameLoop(state, g, [&] {
                    if (play.defaultDuration < 2)
                        play.defaultDuration = 9.5f;  // the turn never ends
                }));
}
void BM_LastSecondsFrame(benchmark::State& state) { LastSeconds(state, GameOnPhone::kPhone); }
void BM_LastSecondsFrameDefaultWindow(benchmark::State& state) { LastSeconds(state, nullptr); }
BENCHMARK(BM_LastSecondsFrame)->Unit(benchmark::kMicrosecond);

// One frame of the 3-2-1 before a turn: the big disc with its digit pulses. The count is held
// before it runs out, so every frame is one of the countdown.
void BM_CountdownFrame(benchmark::State& state) {
    Headless();
    GameOnPhone g;
    if (!g.Opened() || !g.IntoCountdown()) {
        state.SkipWithError("the game did not reach the 3-2-1");
        return;
    }
    game::TurnManager& turn = *g.S().turnManager;
    g.Frames(10);
    ReportPhone(state, FrameLoop(state, g, [&] {
                    if (turn.counter < 2) turn.counter = 3;
                }));
    if (!g.S().turnMenu->IsActiveSelf()) state.SkipWithError("the countdown ran out");
}
BENCHMARK(BM_CountdownFrame)->Unit(benchmark::kMicrosecond);

// One frame of the round announcement: the halo and the title pop in, confetti falls. Shown
// again once the confetti is over, so the frames are those a player sees after every round.
void BM_RoundAnnouncementFrame(benchmark::State& state) {
    Headless();
    GameOnPhone g;
    if (!g.Opened() || !g.IntoRoundAnnouncement()) {
        state.SkipWithError("the game did not reach the round announcement");
        return;
    }
    platform::Element& round = *g.S().roundMenu;
    int frame = 0;
    ReportPhone(state, FrameLoop(state, g, [&] {
                    if (++frame % 240 != 0) return;  // the confetti's four seconds
                    round.SetActive(false);
                    round.SetActive(true);
                }));
}
BENCHMARK(BM_RoundAnnouncementFrame)->Unit(benchmark::kMicrosecond);

BENCHMARK(BM_IdleMenuFrameDefaultWindow)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MidTurnFrameDefaultWindow)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LastSecondsFrameDefaultWindow)->Unit(benchmark::kMicrosecond);

// The topic screen with the 11 shipped topics and 0 / 1,000 / 10,000 players' topics: its first
// frame (counter first_ms, the tap on Next included), then frames standing still, or frames of
// the list easing from page to page (`scrolling`).
// `pause`: frames spent on the menu and on the set-up screen before the taps.
void TopicScreen(benchmark::State& state, bool scrolling, int pause = 30) {
    Headless();
    const int topics = static_cast<int>(state.range(0));
    const std::string data = DataDir("topics-" + std::to_string(topics));
    WriteUserTopics(data, topics);
    GameOnPhone g(data);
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
    const Figures f = FrameLoop(state, g, [&] {
        if (scrolling && pages->scrollX == pages->CurrentPage() * pages->rect.w) {
            if (pages->CurrentPage() + step < 0 ||
                pages->CurrentPage() + step >= pages->PageCount())
                step = -step;
            pages->GoToPage(pages->CurrentPage() + step);
        }
    });
    state.counters["pages"] = pages->PageCount();
    ReportPhone(state, f);
}
void BM_TopicScreenIdle(benchmark::State& state) { TopicScreen(state, false); }
void BM_TopicScreenScroll(benchmark::State& state) { TopicScreen(state, true); }
BENCHMARK(BM_TopicScreenIdle)->Arg(0)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TopicScreenScroll)->Arg(0)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
// Taps straight through, a frame apart: the first draw with nothing read ahead.
void BM_TopicScreenStraightThrough(benchmark::State& state) { TopicScreen(state, false, 0); }
BENCHMARK(BM_TopicScreenStraightThrough)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
