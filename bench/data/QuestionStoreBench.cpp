/*
 * Times a game's reads from the question store on generated files of 36 and 100,000 rows, so that
 * any cost of file size shows. The benchmark gets its file from questionFile, which writes it on
 * first use into the one temporary folder of benchFolder. main is written out instead of using
 * BENCHMARK_MAIN because that folder has to be removed after the last benchmark.
 */
#include "QuestionStore.h"
#include "jet/writer/Writer.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

namespace {

namespace fs = std::filesystem;

const fs::path& benchFolder()
{
    static const fs::path folder = [] {
        std::string pattern = (fs::temp_directory_path() / "quiz-data-bench-XXXXXX").string();
        // mkdtemp replaces the X's in place, so pattern holds the real folder name afterwards.
        if (!::mkdtemp(pattern.data()))
            std::abort();
        return fs::path(pattern);
    }();
    return folder;
}

// One question file per row count, written once per run.
const fs::path& questionFile(int rows)
{
    static std::map<int, fs::path> files;
    // The library may call a benchmark function several times while it settles the iteration
    // count; added is true only for the first, so later calls reuse the file.
    auto [it, added] = files.try_emplace(rows, benchFolder() / ("data-" + std::to_string(rows) + ".dat"));
    if (added) {
        quiz::jet::TableContent table{"Questions", {{"Question"}, {"A"}, {"B"}, {"C"}, {"D"}, {"Answer"}}, {}};
        for (int row = 0; row < rows; ++row) {
            const std::string n = std::to_string(row);
            table.rows.push_back({"Question number " + n + ", which of these is right?", "First " + n,
                                  "Second " + n, "Third " + n, "Fourth " + n, std::string(1, "ABCD"[row % 4])});
        }
        quiz::jet::writeDatabase(it->second, table, quiz::jet::Version::Jet4);
    }
    return it->second;
}

// What one game asks of the store at most: open, jump to the last set, walk its nine questions.
void BM_GameOnQuestionFile(benchmark::State& state)
{
    const fs::path& file = questionFile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        quiz::QuestionStore store;
        store.setDatabaseName(file);
        store.setRecordSource("Questions");
        store.open();
        // Three sets of nine, 3 x 9 = 27 rows, come before the last of 36; eight MoveNext calls
        // then end on row 35, counted from 0.
        store.Move(27);
        benchmark::DoNotOptimize(store.storedLetter());
        for (int question = 1; question < 9; ++question) {
            store.MoveNext();
            benchmark::DoNotOptimize(store.storedLetter());
        }
    }
}
BENCHMARK(BM_GameOnQuestionFile)->Arg(36)->Arg(100000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // With an error_code, a failed removal does not throw out of main.
    std::error_code ignored;
    fs::remove_all(benchFolder(), ignored);
}
