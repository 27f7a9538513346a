/*
 * Builds the whole database in memory before replaceFile is called, so a table that cannot be
 * built leaves `path` alone and its DataError gains the path in front.
 */
#include "jet/Writer.h"

#include "DataError.h"
#include "jet/DatabaseBuilder.h"
#include "jet/FileReplacement.h"

#include <chrono>
#include <ctime>

namespace quiz::jet {
namespace {

// Jet dates count days from 1899-12-30 in local time.
double jetDateNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    constexpr double unixEpochDay = 25569;   // 1970-01-01
    constexpr double secondsPerDay = 86400;
    // The zone offset makes the seconds local: 1970-01-02 12:00 is 129600 seconds, giving 25569 +
    // 1.5 = 25570.5.
    return unixEpochDay + static_cast<double>(now + local.tm_gmtoff) / secondsPerDay;
}

} // namespace

void writeDatabase(const std::filesystem::path& path, const TableContent& table, Format format)
{
    std::vector<std::uint8_t> bytes;
    try {
        bytes = buildDatabase(table, format, jetDateNow());
    } catch (const DataError& error) {
        throw DataError("cannot write " + path.string() + ": " + error.what());
    }
    replaceFile(path, bytes);
}

} // namespace quiz::jet
