/*
 * Measures reading Jet files in two ways: the first 36 rows of generated question files, small and
 * large, and a whole table of a copied sample database, read once in this process and once by
 * mdb-export. The input files are made on first use, kept in function statics and deleted when
 * those statics are destroyed at exit.
 */
#include "jet/reader/Reader.h"
#include "jet/writer/Writer.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <filesystem>
#include <map>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

// POSIX leaves it to the program to declare this; posix_spawn needs it to pass the environment on.
extern char** environ;

namespace {

using quiz::jet::Database;
using quiz::jet::Version;

std::filesystem::path benchFile(const std::string& name)
{
    // The process id keeps two runs at the same time from writing or deleting each other's files.
    return std::filesystem::temp_directory_path() / ("quiz-bench-" + std::to_string(::getpid()) + "-" + name);
}

// A question file of `count` rows, written once per size and format and removed at exit.
const std::filesystem::path& questionFile(std::size_t count, Version format)
{
    struct File {
        std::filesystem::path path;
        ~File() { std::filesystem::remove(path); }
    };
    static std::map<std::pair<std::size_t, Version>, File> files;
    // try_emplace builds the File inside the map and its path is set later, so there is no
    // temporary File whose destructor would delete the database early.
    auto [it, fresh] = files.try_emplace({count, format});
    if (fresh) {
        quiz::jet::TableContent table{"Questions", {{"Question"}, {"A"}, {"B"}, {"C"}, {"D"}, {"Answer", 1}}, {}};
        for (std::size_t i = 0; i < count; ++i) {
            const std::string n = std::to_string(i);
            table.rows.push_back({"Question number " + n + ": which of these is right?", "First " + n,
                                  "Second " + n, "Third " + n, "Fourth " + n, std::string(1, "ABCD"[i % 4])});
        }
        // The extension keeps the two formats of one row count apart, as in 36.mdb and 36.accdb;
        // the format itself comes from writeDatabase's last argument.
        it->second.path = benchFile(std::to_string(count) + (format == Version::Jet3 ? ".mdb" : ".accdb"));
        quiz::jet::writeDatabase(it->second.path, table, format);
    }
    return it->second.path;
}

// What the game does at start-up and over a whole game: open, find the table, read 36 rows.
// Lazy reading makes this cost the same whatever the file's size.
void BM_ReadFirst36Rows(benchmark::State& state)
{
    // The "jet" argument: 3 picks Jet3, anything else Jet4.
    const auto format = state.range(1) == 3 ? Version::Jet3 : Version::Jet4;
    const auto& file = questionFile(static_cast<std::size_t>(state.range(0)), format);
    for (auto _ : state) {
        // Opened afresh in each iteration, so opening and finding the table are part of the time.
        auto rows = Database::open(file).table("Questions").rows();
        for (int i = 0; i < 36; ++i)
            benchmark::DoNotOptimize(rows.next());
    }
    // Set after the loop, so asking for the size is not timed.
    state.counters["file_KiB"] = static_cast<double>(std::filesystem::file_size(file)) / 1024;
}
BENCHMARK(BM_ReadFirst36Rows)
    ->ArgNames({"rows", "jet"})
    ->Args({36, 3})->Args({100'000, 3})->Args({36, 4})->Args({100'000, 4})
    ->Unit(benchmark::kMicrosecond);

const std::filesystem::path& northwindCopy()
{
    static const std::filesystem::path copy = [] {
        const auto path = benchFile("nwind.mdb");
        // Without overwriting, a file left by an earlier process with the same id would make
        // copy_file throw.
        std::filesystem::copy_file(std::filesystem::path(QUIZ_ACCESS_TESTDATA) / "nwind.mdb", path,
                                   std::filesystem::copy_options::overwrite_existing);
        return path;
    }();
    // Statics are destroyed in reverse order, so remover, declared after copy, still finds the
    // path alive when it deletes the file.
    static const struct Remover {
        ~Remover() { std::filesystem::remove(copy); }
    } remover;
    return copy;
}

// Our reader against mdb-export on the same table, both reading every row: 2,155 rows of numbers.
void BM_ReadOrderDetails(benchmark::State& state)
{
    for (auto _ : state) {
        auto rows = Database::open(northwindCopy()).table("Order Details").rows();
        while (auto row = rows.next())
            benchmark::DoNotOptimize(row);
    }
}
BENCHMARK(BM_ReadOrderDetails)->Unit(benchmark::kMillisecond);

void BM_MdbExportOrderDetails(benchmark::State& state)
{
    const std::string program = QUIZ_MDB_EXPORT;
    if (program.empty()) {
        state.SkipWithError("mdb-export was not found when the build was configured");
        return;
    }
    const std::string file = northwindCopy().string();
    for (auto _ : state) {
        // Each iteration starts a new process and waits for it, so the figure includes process
        // start and exit, which the in-process reader does not pay.
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // Discards the exported rows, which would otherwise mix with the benchmark's report. The
        // mode 0 is unused, as nothing is created.
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(file.c_str()),
                        const_cast<char*>("Order Details"), nullptr};
        pid_t pid = 0;
        int status = 0;
        // posix_spawn returns its error number directly. A wait status other than 0 covers both a
        // failing exit code and death by a signal.
        if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ) != 0
            || waitpid(pid, &status, 0) != pid || status != 0) {
            state.SkipWithError("mdb-export failed");
        }
        posix_spawn_file_actions_destroy(&actions);
    }
}
BENCHMARK(BM_MdbExportOrderDetails)->Unit(benchmark::kMillisecond);

} // namespace
