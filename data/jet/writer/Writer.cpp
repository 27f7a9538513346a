#include "jet/writer/Writer.h"

#include "fileio/FileReplacement.h"
#include "jet/Error.h"
#include "jet/Layout.h"
#include "jet/writer/DatabaseBuilder.h"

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

const char* stepWords(fileio::ReplacementStep step)
{
    switch (step) {
    case fileio::ReplacementStep::CreateTemporary: return "cannot create a temporary file";
    case fileio::ReplacementStep::SetPermissions: return "cannot set the permissions";
    case fileio::ReplacementStep::Write: return "writing failed";
    case fileio::ReplacementStep::Flush: return "flushing failed";
    case fileio::ReplacementStep::Close: return "closing failed";
    case fileio::ReplacementStep::Rename: return "cannot replace the file";
    }
    return "writing failed";
}

} // namespace

void writeDatabase(const std::filesystem::path& path, const TableContent& table, Version format)
{
    if (format != Version::Jet3 && format != Version::Jet4)
        throw Error("cannot write " + path.string() + ": only Jet 3 and Jet 4 files can be written");
    std::vector<std::uint8_t> bytes;
    try {
        bytes = buildDatabase(table, format, jetDateNow());
    } catch (const Error& error) {
        throw Error("cannot write " + path.string() + ": " + error.what());
    }
    if (const auto failure = fileio::replaceFile(path, std::as_bytes(std::span(bytes))))
        throw Error("cannot write " + path.string() + ": " + stepWords(failure->step) + ": " +
                        failure->error.message());
}

} // namespace quiz::jet
