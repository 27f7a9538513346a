#include "QuestionSetCounter.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// One launch's rotation step, flush to disk included, on a counter in a temporary folder.
void BM_RotationStep(benchmark::State& state)
{
    std::string pattern = (fs::temp_directory_path() / "quiz-counter-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        std::abort();
    const fs::path counter = fs::path(pattern) / "data2.dat";
    std::ofstream(counter, std::ios::binary) << "0\r\n";
    for (auto _ : state)
        benchmark::DoNotOptimize(quiz::rotateQuestionSet(counter));
    fs::remove_all(pattern);
}
BENCHMARK(BM_RotationStep)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
