/*
 * Times writing a 100,000-row question table as Jet 3 and as Jet 4. Both benchmarks go through
 * writeRows, which builds the rows before the timed loop and reports the file's size beside the
 * time.
 */
#include "jet/writer/Writer.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

namespace {

using quiz::jet::Version;
using quiz::jet::TableContent;

// Question-file-like rows: a long question, four answers (some NULL or empty), a letter.
TableContent questionRows(std::size_t count)
{
    TableContent table{"Questions", {{"Question"}, {"A"}, {"B"}, {"C"}, {"D"}, {"Answer", 1}}, {}};
    table.rows.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::string n = std::to_string(i);
        // C is NULL in every fifth row and D is empty in every seventh, so rows 0, 35, 70 and so
        // on have both.
        table.rows.push_back({"Welche Stadt ist die Hauptstadt von Land Nummer " + n + "? Überlegen Sie gut …",
                              "Antwort A " + n, "Antwort B " + n, i % 5 == 0 ? std::optional<std::string>() : "C",
                              i % 7 == 0 ? std::string() : "Antwort D " + n, std::string(1, "ABCD"[i % 4])});
    }
    return table;
}

void writeRows(benchmark::State& state, Version format)
{
    const TableContent table = questionRows(static_cast<std::size_t>(state.range(0)));
    // Both formats can share this name because each call removes its file before returning.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("quiz-bench-" + std::to_string(::getpid()) + ".mdb");
    for (auto _ : state)
        quiz::jet::writeDatabase(file, table, format);
    // Read after the loop, outside the timing, and before the file is removed.
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(file));
    std::filesystem::remove(file);
}

void BM_WriteJet3(benchmark::State& state) { writeRows(state, Version::Jet3); }
void BM_WriteJet4(benchmark::State& state) { writeRows(state, Version::Jet4); }

BENCHMARK(BM_WriteJet3)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteJet4)->Arg(100'000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
