#include "HostProgram.h"

#include "FileBytes.h"
#include "TemporaryFolder.h"
#include "Utf8Path.h"

#include <stdexcept>

#include <windows.h>

namespace quiz::test {
namespace {

using UnixFileName = char*(CDECL*)(const wchar_t*);

// Wine's own export, which Windows itself lacks: its result is HeapAlloc'd, null when the path
// has no Unix form.
UnixFileName wineUnixFileName()
{
    static const auto function = reinterpret_cast<UnixFileName>(reinterpret_cast<void (*)()>(
        ::GetProcAddress(::GetModuleHandleW(L"kernel32"), "wine_get_unix_file_name")));
    return function;
}

// Wine starts a Unix program detached, hands back no process to wait on and gives it none of our
// pipes, so a shell runs it with its output in files and writes its exit status last, as a line.
constexpr const char* runWithFiles =
    "out=$1 err=$2 status=$3; shift 3; \"$@\" </dev/null >\"$out\" 2>\"$err\"; echo $? >\"$status\"";

int awaitExitStatus(const std::filesystem::path& statusFile)
{
    for (;;) {
        std::error_code missing;
        if (std::filesystem::file_size(statusFile, missing) > 0 && !missing) {
            const std::string line = readFile(statusFile);
            if (line.ends_with('\n'))
                return std::stoi(line);
        }
        ::Sleep(2);
    }
}

} // namespace

std::optional<std::string> hostProgramsUnavailable()
{
    if (wineUnixFileName() != nullptr)
        return std::nullopt;
    return "Windows without Wine: the host's Unix programs (the reference readers) cannot run here";
}

std::string hostPath(const std::filesystem::path& path)
{
    if (const auto reason = hostProgramsUnavailable())
        throw std::runtime_error(*reason);
    char* const unixName = wineUnixFileName()(std::filesystem::absolute(path).c_str());
    if (unixName == nullptr)
        throw std::runtime_error(platform::utf8Of(path) + " has no Unix path under Wine");
    std::string result(unixName);
    ::HeapFree(::GetProcessHeap(), 0, unixName);
    return result;
}

ProcessOutput runHostProgram(const ProgramSetup& setup, const std::vector<std::string>& argv)
{
    if (argv.empty() || argv.front().empty())
        throw std::runtime_error("no program given");
    const TemporaryFolder files;
    const std::string folder = hostPath(files.path());
    std::vector<std::string> wrapped = {"/bin/sh", "-c", runWithFiles, "sh",
                                        folder + "/out", folder + "/err", folder + "/status"};
    wrapped.insert(wrapped.end(), argv.begin(), argv.end());
    runProgram(setup, wrapped);
    const int status = awaitExitStatus(files / "status");
    return {status, readFile(files / "out"), readFile(files / "err")};
}

} // namespace quiz::test
