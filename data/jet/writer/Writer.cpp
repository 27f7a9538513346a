#include "jet/Writer.h"

#include "DataError.h"
#include "jet/DatabaseBuilder.h"
#include "jet/FileReplacement.h"
#include "jet/Layout.h"

#include <chrono>
#include <ctime>

namespace quiz::jet {
namespace {

double jetDateNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<double>(unixEpochDay) +
           static_cast<double>(now + local.tm_gmtoff) / static_cast<double>(secondsPerDay);
}

const char* stepWords(ReplacementStep step)
{
    switch (step) {
    case ReplacementStep::CreateTemporary: return "cannot create a temporary file";
    case ReplacementStep::SetPermissions: return "cannot set the permissions";
    case ReplacementStep::Write: return "writing failed";
    case ReplacementStep::Flush: return "flushing failed";
    case ReplacementStep::Close: return "closing failed";
    case ReplacementStep::Rename: return "cannot replace the file";
    }
    return "writing failed";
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
    if (const auto failure = replaceFile(path, std::as_bytes(std::span(bytes))))
        throw DataError("cannot write " + path.string() + ": " + stepWords(failure->step) + ": " +
                        failure->error.message());
}

} // namespace quiz::jet
