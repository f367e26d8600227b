// What starting the game costs and how much memory it holds, each beside its bare baseline in
// the same run. Start-up is timed in process (SDL, window, fonts, scene, one frame) and on whole
// processes: `charades --frames 1` against charades_bare, a program that links SDL2 and
// SDL2_ttf only and shows one frame on the same window, the two run in turn so that both see
// the same machine. Memory is the peak resident size of whole processes at the full
// 1080 x 1920 canvas, and the heap's own figures after each of many games played in a row.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "app/Game.h"
#include "app/scene/Scene.h"
#include "platform/sdl/SdlBaseline.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "preparation/CategoryManager.h"
#include "preparation/CategoryView.h"
#include "sdl/SdlGame.h"

namespace {

using bench::CpuSeconds;
using bench::DataDir;
using bench::Headless;
using bench::WallSeconds;
using platform::sdl::SdlBaseline;

constexpr float kStep = 1.f / 60.f;

// The game as main.cpp runs it, on the window size the backend picks.
struct GameOnSdl : testsdl::SdlGame {
    explicit GameOnSdl(const std::string& dataDir = DataDir()) : SdlGame(nullptr, dataDir) {}
};

struct Figures {
    double cpu = 0, wall = 0;
};
Figures bareStartup;

void Report(benchmark::State& state, const Figures& mine, const Figures& bare) {
    state.counters["cpu_ms"] = mine.cpu * 1e3;
    if (bare.cpu > 0) state.counters["x_bare"] = mine.cpu / bare.cpu;
    if (bare.wall > 0) state.counters["x_bare_wall"] = mine.wall / bare.wall;
}

double Median(std::vector<double> xs) {
    if (xs.empty()) return 0;
    std::sort(xs.begin(), xs.end());
    return xs[xs.size() / 2];
}

// Times `Thing` made and shown once per iteration (its end untimed: shutting down is not
// start-up); the mean per start in *mean. False (the benchmark skipped) when one did not open.
template <class Thing>
bool TimeStarts(benchmark::State& state, Figures* mean, const char* failure) {
    Headless();
    Figures total;
    for (auto _ : state) {
        const double cpu = CpuSeconds(), wall = WallSeconds();
        {
            Thing thing;
            if (!thing.Opened()) {
                state.SkipWithError(failure);
                return false;
            }
            thing.Show();
            total.cpu += CpuSeconds() - cpu;
            total.wall += WallSeconds() - wall;
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
    const auto n = static_cast<double>(state.iterations());
    *mean = {total.cpu / n, total.wall / n};
    return true;
}

// SDL start-up, window, renderer, font open and one presented frame.
struct BareStart {
    SdlBaseline bare;
    bool Opened() { return bare.Open(); }
    void Show() { bare.Frame(); }
};
void BM_BareStartup(benchmark::State& state) {
    if (TimeStarts<BareStart>(state, &bareStartup, "bare SDL did not open"))
        Report(state, bareStartup, {});
}
BENCHMARK(BM_BareStartup)->Unit(benchmark::kMillisecond);

// The game's start-up up to its first presented frame: SDL, window, renderer, fonts, services,
// the scene built and one frame drawn and presented (the audio device opens after it).
struct GameStart {
    GameOnSdl g;
    bool Opened() const { return g.Opened(); }
    void Show() { g.app.Step(kStep); }
};
void BM_Startup(benchmark::State& state) {
    Figures mine;
    if (TimeStarts<GameStart>(state, &mine, "the game did not open"))
        Report(state, mine, bareStartup);
}
BENCHMARK(BM_Startup)->Unit(benchmark::kMillisecond);

// What start-up leaves to the frames after the first (reading ahead what later screens need,
// while the menu stands still): the longest of the next 30 frames and all of them together,
// on the thread's CPU clock.
void BM_FramesAfterStartup(benchmark::State& state) {
    Headless();
    std::vector<double> longest, total;
    for (auto _ : state) {
        state.PauseTiming();
        {
            GameOnSdl g(DataDir("after"));
            if (!g.Opened()) {
                state.SkipWithError("the game did not open");
                return;
            }
            g.app.Step(kStep);
            state.ResumeTiming();
            double most = 0, sum = 0;
            for (int i = 0; i < 30; ++i) {
                const double cpu = CpuSeconds();
                g.app.Step(kStep);
                const double spent = CpuSeconds() - cpu;
                most = std::max(most, spent);
                sum += spent;
            }
            longest.push_back(most);
            total.push_back(sum);
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
    state.counters["longest_ms"] = Median(longest) * 1e3;
    state.counters["all_30_ms"] = Median(total) * 1e3;
}
BENCHMARK(BM_FramesAfterStartup)->Unit(benchmark::kMillisecond)->Iterations(9);

std::string BesideThisBinary(const std::string& name) {
    std::error_code ec;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return (self.parent_path() / name).string();
}

// Runs a program to its end with the headless drivers: its wall time, its CPU time (user and
// system) and, when asked, its peak resident size. The peak comes from a helper (this binary
// with --peak-of) that starts the program itself: a spawned child's peak counts the memory of
// the process that spawned it, which is this one.
struct ProcessFigures {
    bool ok = false;
    double wall = 0;
    double cpu = 0;
    double peakMb = 0;
};
ProcessFigures RunProcess(const std::vector<std::string>& program, bool peak) {
    const std::string report = DataDir("peak") + "/peak.txt";
    std::vector<std::string> args;
    if (peak) args = {BesideThisBinary("charades_bench"), "--peak-of", report};
    args.insert(args.end(), program.begin(), program.end());
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    ProcessFigures f;
    const double wall = WallSeconds();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return f;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return f;
    f.wall = WallSeconds() - wall;
    const auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
    };
    f.cpu = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    long peakKb = 0;
    if (FILE* in = std::fopen(report.c_str(), "r")) {
        if (std::fscanf(in, "%ld", &peakKb) != 1) peakKb = 0;
        std::fclose(in);
    }
    f.peakMb = static_cast<double>(peakKb) / 1024.0;
    f.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && (!peak || peakKb > 0);
    return f;
}

double bareProcessMb = 0;

// The bare program's own peak memory, for the memory rows to compare with.
void BM_BareProgramProcess(benchmark::State& state) {
    Headless();
    ProcessFigures f;
    for (auto _ : state) {
        f = RunProcess({BesideThisBinary("charades_bare")}, true);
        if (!f.ok) {
            state.SkipWithError("the bare program failed");
            return;
        }
    }
    bareProcessMb = f.peakMb;
    state.counters["wall_ms"] = f.wall * 1e3;
    state.counters["peak_mb"] = f.peakMb;
}
BENCHMARK(BM_BareProgramProcess)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// `charades --frames 1` as a whole process, each run right after a run of the bare program;
// the medians of both and their ratios, by wall time and by the process's CPU time.
void BM_StartupProcess(benchmark::State& state) {
    Headless();
    const std::string data = DataDir("process");
    std::vector<double> wall, cpu, bareWall, bareCpu;
    for (auto _ : state) {
        const ProcessFigures bare = RunProcess({BesideThisBinary("charades_bare")}, false);
        const ProcessFigures f =
            RunProcess({BesideThisBinary("charades"), "--frames", "1", "--data-dir", data}, false);
        if (!bare.ok || !f.ok) {
            state.SkipWithError(bare.ok ? "charades --frames 1 failed" : "the bare program failed");
            return;
        }
        wall.push_back(f.wall);
        cpu.push_back(f.cpu);
        bareWall.push_back(bare.wall);
        bareCpu.push_back(bare.cpu);
    }
    state.counters["wall_ms"] = Median(wall) * 1e3;
    state.counters["cpu_ms"] = Median(cpu) * 1e3;
    state.counters["bare_wall_ms"] = Median(bareWall) * 1e3;
    state.counters["bare_cpu_ms"] = Median(bareCpu) * 1e3;
    state.counters["x_bare_wall"] = Median(wall) / Median(bareWall);
    state.counters["x_bare_cpu"] = Median(cpu) / Median(bareCpu);
}
BENCHMARK(BM_StartupProcess)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(30);

// Peak resident memory at the full 1080 x 1920 canvas of the screen tour (every screen and two
// games in both languages in one process).
void BM_PeakMemoryTour(benchmark::State& state) {
    Headless();
    ::setenv("CHARADES_WINDOW", "1080x1920", 1);
    const std::string dir = DataDir("tour");
    double peak = 0;
    for (auto _ : state) {
        const ProcessFigures f = RunProcess(
            {BesideThisBinary("charades"), "--tour", dir + "/shots", "--data-dir", dir + "/data"},
            true);
        if (!f.ok) {
            state.SkipWithError("the tour failed");
            break;
        }
        peak = std::max(peak, f.peakMb);
    }
    ::unsetenv("CHARADES_WINDOW");
    state.counters["peak_mb"] = peak;
    state.counters["bare_mb"] = bareProcessMb;
}
BENCHMARK(BM_PeakMemoryTour)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// Whole games at the full 1080 x 1920 canvas played one after another in one process (this
// binary with --whole-games N): the process's peak, and the heap after the first game and after
// the last (in use, and held free inside it: what fragmentation keeps from the system).
void BM_WholeGamesMemory(benchmark::State& state) {
    Headless();
    ::setenv("CHARADES_WINDOW", "1080x1920", 1);
    const int games = static_cast<int>(state.range(0));
    const std::string stats = DataDir("heap") + "/heap.txt";
    ProcessFigures f;
    for (auto _ : state) {
        f = RunProcess(
            {BesideThisBinary("charades_bench"), "--whole-games", std::to_string(games), stats},
            true);
        if (!f.ok) {
            state.SkipWithError("the games did not reach their results");
            break;
        }
    }
    ::unsetenv("CHARADES_WINDOW");
    // One line a game: resident MB, heap in use MB, heap free MB.
    std::vector<std::vector<double>> rows;
    if (FILE* in = std::fopen(stats.c_str(), "r")) {
        double rss = 0, used = 0, free = 0;
        while (std::fscanf(in, "%lf %lf %lf", &rss, &used, &free) == 3)
            rows.push_back({rss, used, free});
        std::fclose(in);
    }
    state.counters["peak_mb"] = f.peakMb;
    state.counters["bare_mb"] = bareProcessMb;
    if (!rows.empty()) {
        state.counters["rss_first_mb"] = rows.front()[0];
        state.counters["rss_last_mb"] = rows.back()[0];
        state.counters["heap_used_last_mb"] = rows.back()[1];
        state.counters["heap_free_first_mb"] = rows.front()[2];
        state.counters["heap_free_last_mb"] = rows.back()[2];
    }
}
BENCHMARK(BM_WholeGamesMemory)
    ->Arg(1)
    ->Arg(20)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

double ResidentMb() {
    long pages = 0, resident = 0;
    if (FILE* in = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(in, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(in);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1048576.0;
}

}  // namespace

// `games` two-player games of two rounds of the shortest turns, one after another (each new one
// through the results screen's replay), on the headless drivers; every turn runs until its clock
// is out. After each game's results: one line of resident MB, heap in use MB and heap free MB to
// `stats`. Exits 0 once the last results show.
int RunWholeGames(int games, const char* stats) {
    Headless();
    GameOnSdl g(DataDir("whole-game"));
    if (!g.Opened()) return 1;
    game::Scene& s = g.game->GetScene();
    FILE* out = stats ? std::fopen(stats, "w") : nullptr;
    g.Frames(3);
    if (!g.Press(s.mainMenu, "OneOnOneButton")) return 1;
    if (auto* timer = s.gamePlaySettings->Find<platform::Slider>("TimerCard/Slider"))
        timer->SetValue(timer->MinValue());
    if (auto* rounds = s.gamePlaySettings->Find<platform::Slider>("RoundsCard/Slider"))
        rounds->SetValue(2);
    if (!g.Press(s.gamePlaySettings, "NextButton")) return 1;
    int played = 0;
    for (int frame = 0; frame < games * 60 * 60 * 10; ++frame) {
        if (s.resultScreen->IsActiveSelf()) {
            g.Frames(30);  // the results drawn
            ++played;
            if (out) {
                const struct mallinfo2 heap = mallinfo2();
                std::fprintf(out, "%.2f %.2f %.2f\n", ResidentMb(),
                             static_cast<double>(heap.uordblks + heap.hblkhd) / 1048576.0,
                             static_cast<double>(heap.fordblks) / 1048576.0);
                std::fflush(out);
            }
            if (played == games) break;
            if (!g.Press(s.resultScreen, "Content/Ways/ReplayButton")) return 1;
            continue;
        }
        if (s.categorySelection->IsActiveSelf() &&
            !s.categoryManager->m_CategoryView_List.empty()) {
            auto* play = s.categorySelection->Find<platform::Button>("PlayButton");
            if (play && !play->interactable) {
                if (platform::Toggle* tile =
                        s.categoryManager->m_CategoryView_List[0]->selectionToggle)
                    tile->Click();
            }
            if (play && play->interactable) play->Click();
        } else if (s.roundMenu->IsActiveSelf()) {
            g.Press(s.roundMenu, "TapArea");
        } else if (s.turnMenu->IsActiveSelf()) {
            g.Press(s.turnMenu, "StartButton");
        }
        g.Frames(1);
    }
    if (out) std::fclose(out);
    return played == games ? 0 : 1;
}

// Runs argv[0] with its arguments, waits, writes its peak resident size in KiB to `report` and
// exits as it did.
int RunPeakOf(const char* report, char** argv) {
    const pid_t pid = fork();
    if (pid < 0) return 1;
    if (pid == 0) {
        execv(argv[0], argv);
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return 1;
    if (FILE* out = std::fopen(report, "w")) {
        std::fprintf(out, "%ld\n", usage.ru_maxrss);
        std::fclose(out);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}
