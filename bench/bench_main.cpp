// The one main of the benchmark binary; every file in bench/ registers its own benchmarks.
// `--peak-of FILE PROGRAM ARGS...` measures a program's peak memory; `--whole-games N FILE`
// plays N games in a row and writes the heap's figures after each to FILE.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>

int RunPeakOf(const char* report, char** argv);
int RunWholeGames(int games, const char* stats);

int main(int argc, char** argv) {
    if (argc > 3 && std::strcmp(argv[1], "--whole-games") == 0)
        return RunWholeGames(std::atoi(argv[2]), argv[3]);
    if (argc > 3 && std::strcmp(argv[1], "--peak-of") == 0) return RunPeakOf(argv[2], argv + 3);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
