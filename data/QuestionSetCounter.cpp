#include "QuestionSetCounter.h"

#include "DataError.h"
#include "FileLock.h"
#include "FileReplacement.h"
#include "NativeFile.h"
#include "QuestionFile.h"
#include "jet/FileMessages.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>

namespace quiz {

namespace fs = std::filesystem;

namespace {

using platform::FileHandle;

constexpr std::string_view resetForm = "0\r\n";

// Opens the counter for reading, and for writing too where the player may write it: some network
// file systems lock only a file open for writing.
FileHandle openCounter(const fs::path& file)
{
    std::error_code error;
    FileHandle fd = platform::openFile(file, {.access = platform::Access::ReadWrite, .waitForWriter = false}, error);
    if (!fd.valid())
        fd = platform::openFile(file, {.access = platform::Access::Read, .waitForWriter = false}, error);
    if (!fd.valid()) {
        if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory)
            throw DataError(fileNotFound(file));
        throw DataError(readFailure(file, error.message()));
    }
    const auto status = platform::statusOf(fd, error);
    if (!status || !status->regular)
        throw DataError(readFailure(file, "it is not a regular file"));
    return fd;
}

std::string seconds(std::chrono::milliseconds duration)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", std::chrono::duration<double>(duration).count());
    return text;
}

// True while `fd` is the file `file` names: another launch's rotation puts a new file there.
bool stillTheCounter(const FileHandle& fd, const fs::path& file)
{
    std::error_code error;
    const auto opened = platform::statusOf(fd, error);
    const auto named = platform::identityAt(file, true, error);
    return opened && named && opened->identity == *named;
}

// The counter, open and locked against every other launch until the descriptor closes, so that
// two launches at once rotate one after the other. A file system that keeps no locks plays on
// unlocked rather than not at all.
FileHandle lockCounter(const fs::path& file, std::chrono::milliseconds wait)
{
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        FileHandle fd = openCounter(file);
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        const fileio::LockResult lock = fileio::lockExclusively(fd, std::max(left, std::chrono::milliseconds(0)));
        if (lock.outcome == fileio::LockOutcome::Busy)
            throw DataError(
                readFailure(file, "another launch of the game has kept it locked for " + seconds(wait) + " seconds"));
        if (lock.outcome == fileio::LockOutcome::NotOffered || stillTheCounter(fd, file))
            return fd;
    }
}

// Only the first three characters after the leading spaces count, and trailing spaces cut from
// the end change nothing the conversion keeps, so the rest of a file, however long, is not read.
std::string readLeadingCharacters(const FileHandle& fd, const fs::path& file)
{
    std::error_code error;
    const auto status = platform::statusOf(fd, error);
    if (!status)
        throw DataError(readFailure(file, error.message()));
    if (status->size == 0)
        throw DataError("Input past end of file: the counter file " + quoted(file) + " is empty.");

    std::string kept;
    bool pastLeadingSpaces = false;
    char buffer[512];
    while (kept.size() < 3) {
        const std::size_t count = platform::readSome(fd, buffer, error);
        if (error)
            throw DataError(readFailure(file, error.message()));
        if (count == 0)
            break;
        for (std::size_t i = 0; i < count && kept.size() < 3; ++i) {
            pastLeadingSpaces = pastLeadingSpaces || buffer[i] != ' ';
            if (pastLeadingSpaces)
                kept.push_back(buffer[i]);
        }
    }
    return kept;
}

bool isWhiteSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// An optional sign and decimal digits, white space around them ignored; nothing else.
std::optional<std::int16_t> toInteger(std::string_view text)
{
    while (!text.empty() && isWhiteSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isWhiteSpace(text.back()))
        text.remove_suffix(1);
    const bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '-' || text.front() == '+'))
        text.remove_prefix(1);
    if (text.empty())
        return std::nullopt;
    int value = 0;   // at most three characters: no overflow
    for (const char c : text) {
        if (!isDigit(c))
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return static_cast<std::int16_t>(negative ? -value : value);
}

// The characters as the error report shows them, control characters spelled out.
std::string shown(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        if (c == '\r')
            out += "\\r";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\t')
            out += "\\t";
        else if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7F) {
            static constexpr char hexDigits[] = "0123456789ABCDEF";
            out += "\\x";
            out += hexDigits[static_cast<unsigned char>(c) >> 4];
            out += hexDigits[static_cast<unsigned char>(c) & 0xF];
        } else
            out += c;
    }
    return out;
}

// The number form of a set number; only 1 to 4 are ever written, so it never takes a minus sign.
std::string numberForm(std::int16_t n)
{
    return " " + std::to_string(n) + " \r\n";
}

[[noreturn]] void refuseWrite(const fs::path& file, const std::string& reason)
{
    throw DataError(writeFailure(file, reason));
}

// Replaces the content of the existing counter so that it holds either its old or its new bytes.
// A counter or folder marked read-only is refused, even for a user the system would let through.
void writeCounter(const fs::path& file, std::string_view bytes, const RotationOptions& rotation)
{
    // A link stays a link: the file it points to is the one replaced.
    std::error_code error;
    const fs::path target = fs::canonical(file, error);
    if (error)
        refuseWrite(file, error.message());
    const fs::path folder = target.parent_path();

    std::optional<platform::PathStatus> fileStatus = platform::statusAt(target, error);
    std::optional<platform::PathStatus> folderStatus;
    if (fileStatus)
        folderStatus = platform::statusAt(folder, error);
    if (!fileStatus || !folderStatus)
        refuseWrite(file, error.message());
    if (!fileStatus->regular)
        refuseWrite(file, "it is not a regular file");
    if (fileStatus->markedReadOnly)
        refuseWrite(file, "the file is read-only");
    if (folderStatus->markedReadOnly)
        refuseWrite(file, "its folder is read-only");
    // The rename needs no write permission on the file itself, so ask the system for it first.
    if (!platform::openFile(target, {.access = platform::Access::Write, .waitForWriter = false}, error).valid())
        refuseWrite(file, error.message());

    const fileio::ReplacementOptions options{fileStatus->permissions, rotation.rename, rotation.syncFolder};
    if (const auto failure = fileio::replaceFile(target, std::as_bytes(std::span(bytes.data(), bytes.size())), options))
        refuseWrite(file, failure->error.message());
}

std::int16_t readSetNumber(const FileHandle& counter, const fs::path& file)
{
    const std::string read = readLeadingCharacters(counter, file);
    const std::optional<std::int16_t> setNumber = toInteger(read);
    if (!setNumber)
        throw DataError("Type mismatch: the counter file " + quoted(file)
                        + " does not start with a whole number (it starts with \"" + shown(read) + "\").");
    return *setNumber;
}

// A number outside the cycle would point past the questions, or before them, launch after
// launch; it restarts the cycle instead, like the last set does.
bool restartsTheCycle(std::int16_t setNumber)
{
    return setNumber < 0 || setNumber >= setsPlayed;
}

} // namespace

std::int16_t rotateQuestionSet(const fs::path& counterFile, const RotationOptions& options)
{
    // Held from the read to the rename: the next launch reads the number this one writes.
    const FileHandle counter = lockCounter(counterFile, options.lockWait);
    const std::int16_t setNumber = readSetNumber(counter, counterFile);
    if (restartsTheCycle(setNumber)) {
        writeCounter(counterFile, resetForm, options);
        return 0;
    }
    writeCounter(counterFile, numberForm(static_cast<std::int16_t>(setNumber + 1)), options);
    return static_cast<std::int16_t>(setNumber * static_cast<std::int16_t>(questionsPerSet));
}

int nextQuestionSet(const fs::path& counterFile)
{
    // No lock: a rotation renames its new file into place, so this reads the old or the new one.
    const std::int16_t setNumber = readSetNumber(openCounter(counterFile), counterFile);
    return restartsTheCycle(setNumber) ? 0 : setNumber;
}

} // namespace quiz
