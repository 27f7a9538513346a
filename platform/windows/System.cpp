#include "System.h"

// windows.h first: the shell's headers build on it.
#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <shellapi.h>
#include <shlobj.h>

#include <cstdio>

namespace quiz::platform {
namespace {

std::string utf8(const wchar_t* text)
{
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1)
        return {};
    std::string out(std::size_t(size - 1), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), size, nullptr, nullptr);
    return out;
}

} // namespace

std::uint64_t processId()
{
    return ::GetCurrentProcessId();
}

std::filesystem::path runningProgram(std::error_code& error)
{
    // A name past the buffer comes back cut short, not as a failure: the buffer grows until it fits.
    std::wstring name(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = ::GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
        if (length == 0) {
            error = std::error_code(static_cast<int>(::GetLastError()), std::system_category());
            return {};
        }
        if (length < name.size()) {
            name.resize(length);
            error.clear();
            return name;
        }
        name.resize(name.size() * 2);
    }
}

std::int64_t localOffsetFromUtc(std::time_t moment)
{
    // The local time read back as if it were UTC is ahead of the moment by the offset.
    std::tm local {};
    ::localtime_s(&local, &moment);
    return static_cast<std::int64_t>(::_mkgmtime(&local) - moment);
}

std::filesystem::path userDataHome()
{
    // %APPDATA% first, as Windows' own programs read it, so a user (or a test) may move it.
    if (const wchar_t* value = ::_wgetenv(L"APPDATA"); value && std::filesystem::path(value).is_absolute())
        return value;
    PWSTR folder = nullptr;
    std::filesystem::path home;
    if (SUCCEEDED(::SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_DEFAULT, nullptr, &folder)))
        home = folder;
    ::CoTaskMemFree(folder);
    return home;
}

std::vector<std::string> utf8Arguments(int, char**)
{
    // argv is in the ANSI code page, where names outside it are already lost.
    int count = 0;
    LPWSTR* wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int i = 1; wide && i < count; ++i)
        arguments.push_back(utf8(wide[i]));
    ::LocalFree(wide);
    return arguments;
}

void useBinaryStandardStreams()
{
    for (FILE* stream : {stdin, stdout, stderr})
        ::_setmode(::_fileno(stream), _O_BINARY);
    // A console then shows the UTF-8 the tool writes.
    ::SetConsoleOutputCP(CP_UTF8);
}

} // namespace quiz::platform
