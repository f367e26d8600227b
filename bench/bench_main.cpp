// The one main of the benchmark binary; every file in bench/ registers its own benchmarks.
// `charades_bench --bare-program` is the bare SDL program the start-up figures compare with;
// `--peak-of FILE PROGRAM ARGS...` measures a program's peak memory; `--whole-game` plays one.
#include <benchmark/benchmark.h>

#include <cstring>

int RunBareProgram();
int RunPeakOf(const char* report, char** argv);
int RunWholeGame();

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--bare-program") == 0) return RunBareProgram();
    if (argc > 1 && std::strcmp(argv[1], "--whole-game") == 0) return RunWholeGame();
    if (argc > 3 && std::strcmp(argv[1], "--peak-of") == 0) return RunPeakOf(argv[2], argv + 3);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
