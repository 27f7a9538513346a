/*
 * Both overloads end in the streaming one, which runs the database builder inside a file
 * replacement. The builder pulls rows from the source and hands back blocks of bytes with their
 * offsets, which go straight into the temporary file. Builder errors arrive as exceptions, file
 * failures as a returned value; both become an Error naming the path, while the row source's own
 * exceptions bypass that wording.
 */
#include "jet/writer/Writer.h"

#include "FileReplacement.h"
#include "jet/Error.h"
#include "jet/Layout.h"
#include "jet/writer/DatabaseBuilder.h"
#include "NativeFile.h"
#include "System.h"
#include "Utf8Path.h"

#include <ctime>
#include <exception>
#include <optional>

namespace quiz::jet {
namespace {

double jetDate(std::int64_t seconds)
{
    // The division is done in doubles so that the time of day survives as the fraction: 43200
    // seconds gives unixEpochDay + 0.5.
    return static_cast<double>(unixEpochDay) + static_cast<double>(seconds) / static_cast<double>(secondsPerDay);
}

double jetDateOf(CreationTime created)
{
    // Tests presence, not value: 0 is a given moment too. A given moment gets no local offset, so
    // the result does not depend on the machine's time zone.
    if (created)
        return jetDate(*created);
    const std::time_t now = std::time(nullptr);
    return jetDate(now + platform::localOffsetFromUtc(now));
}

// A file that is replaced keeps its permissions; a new one gets what the umask leaves.
std::optional<std::filesystem::perms> permissionsOf(const std::filesystem::path& path)
{
    std::error_code error;
    const auto status = platform::statusAt(path, error);
    // A failed lookup counts as no file, leaving the new one its default permissions.
    if (!status || !status->regular)
        return std::nullopt;
    return status->permissions;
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

void writeDatabase(const std::filesystem::path& path, const TableContent& table, Version format,
                   CreationTime created)
{
    std::size_t next = 0;
    // Once the rows run out, `next` stays at the size, so further calls keep returning nullptr.
    writeDatabase(
        path, TableShape{table.name, table.columns},
        [&]() -> const TextRow* { return next < table.rows.size() ? &table.rows[next++] : nullptr; }, format,
        created);
}

void writeDatabase(const std::filesystem::path& path, const TableShape& shape, const RowSource& rows,
                   Version format, CreationTime created)
{
    if (format != Version::Jet3 && format != Version::Jet4)
        throw Error("cannot write " + platform::utf8Of(path) + ": only Jet 3 and Jet 4 files can be written");
    // What the caller's rows throw goes back to the caller untouched, past the wording below.
    struct SourceStopped {};
    std::exception_ptr sourceFailure;
    const RowSource guarded = [&]() -> const TextRow* {
        try {
            return rows();
        } catch (...) {
            sourceFailure = std::current_exception();
            // A private type, because replaceFileWith would take a std::system_error from the
            // source for a failed write, and the Error handler below would reword an Error.
            throw SourceStopped{};
        }
    };
    std::optional<fileio::ReplacementFailure> failure;
    try {
        failure = fileio::replaceFileWith(
            path,
            [&](const platform::FileHandle& file) {
                buildDatabase(shape, guarded, format, jetDateOf(created),
                              [&file](std::uint64_t offset, std::span<const std::uint8_t> bytes) {
                                  // Throws std::system_error on failure, which replaceFileWith
                                  // returns as a failed Write.
                                  fileio::writeAt(file, std::as_bytes(bytes), offset);
                              });
            },
            {permissionsOf(path)});
    } catch (const SourceStopped&) {
        // By now unwinding has removed the temporary file.
        std::rethrow_exception(sourceFailure);
    } catch (const UnstorableCharacter& error) {
        // Rebuilt with its row, column and character, so callers can still read them after the
        // rewording.
        throw UnstorableCharacter("cannot write " + platform::utf8Of(path) + ": " + error.what(), error.row(), error.column(),
                                  error.character());
    } catch (const Error& error) {
        throw Error("cannot write " + platform::utf8Of(path) + ": " + error.what());
    }
    if (failure)
        throw Error("cannot write " + platform::utf8Of(path) + ": " + stepWords(failure->step) + ": " +
                    failure->error.message());
}

} // namespace quiz::jet
