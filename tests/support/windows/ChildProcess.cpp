#include "ChildProcess.h"

#include "WideText.h"

#include <stdexcept>
#include <thread>

#include <windows.h>

namespace quiz::test::os {
namespace {

class Handle {
public:
    explicit Handle(HANDLE handle = nullptr) : m_handle(handle) {}
    ~Handle() { reset(); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    HANDLE get() const { return m_handle; }
    HANDLE* out() { return &m_handle; }
    void reset()
    {
        if (m_handle != nullptr && m_handle != INVALID_HANDLE_VALUE)
            ::CloseHandle(m_handle);
        m_handle = nullptr;
    }

private:
    HANDLE m_handle;
};

std::runtime_error lastError(const std::string& what)
{
    return std::runtime_error(what + " (Windows error " + std::to_string(::GetLastError()) + ")");
}

// One argument as the C runtime's parser takes it back: quoted when it holds a space, a tab or a
// quote or is empty, a quote escaped, and backslashes doubled only before a quote.
void appendQuoted(std::wstring& line, const std::wstring& argument)
{
    if (!argument.empty() && argument.find_first_of(L" \t\"") == std::wstring::npos) {
        line += argument;
        return;
    }
    line += L'"';
    std::size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        line.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        line += c;
    }
    line.append(2 * backslashes, L'\\');
    line += L'"';
}

std::wstring commandLine(const std::vector<std::string>& argv)
{
    std::wstring line;
    for (const std::string& argument : argv) {
        if (!line.empty())
            line += L' ';
        appendQuoted(line, wideText(argument));
    }
    return line;
}

std::wstring environmentBlock(const std::vector<std::string>& environment)
{
    std::wstring block;
    for (const std::string& variable : environment) {
        block += wideText(variable);
        block += L'\0';
    }
    block += L'\0';
    return block;
}

// A pipe whose read end stays with us and whose write end the child inherits.
void makeOutputPipe(Handle& readEnd, Handle& writeEnd)
{
    SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    if (!::CreatePipe(readEnd.out(), writeEnd.out(), &inheritable, 0))
        throw lastError("cannot make a pipe");
    ::SetHandleInformation(readEnd.get(), HANDLE_FLAG_INHERIT, 0);
}

std::thread reader(HANDLE pipe, std::string& text)
{
    return std::thread([pipe, &text] {
        char buffer[65536];
        DWORD got = 0;
        while (::ReadFile(pipe, buffer, sizeof buffer, &got, nullptr) && got > 0)
            text.append(buffer, got);
    });
}

} // namespace

std::vector<std::string> currentEnvironment()
{
    std::vector<std::string> environment;
    wchar_t* const block = ::GetEnvironmentStringsW();
    for (const wchar_t* variable = block; *variable != L'\0'; variable += std::wcslen(variable) + 1)
        if (*variable != L'=')   // the per-drive working folders cmd.exe keeps, as =C:=C:\...
            environment.push_back(narrowText(variable));
    ::FreeEnvironmentStringsW(block);
    return environment;
}

ProcessOutput runChild(const std::vector<std::string>& argv, const std::filesystem::path& workingFolder,
                       const std::vector<std::string>& environment,
                       std::optional<std::chrono::milliseconds> timeout)
{
    Handle outRead, outWrite, errRead, errWrite;
    makeOutputPipe(outRead, outWrite);
    makeOutputPipe(errRead, errWrite);
    SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    Handle input(::CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &inheritable,
                               OPEN_EXISTING, 0, nullptr));
    if (input.get() == INVALID_HANDLE_VALUE)
        throw lastError("cannot open NUL");

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = input.get();
    startup.hStdOutput = outWrite.get();
    startup.hStdError = errWrite.get();

    std::wstring line = commandLine(argv);
    std::wstring block = environmentBlock(environment);
    const std::wstring folder = workingFolder.wstring();
    PROCESS_INFORMATION started{};
    // No console: the child's standard handles are the pipes, and a console host started for it
    // (Wine's conhost) would inherit this process's own output and outlive a killed child.
    if (!::CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, CREATE_UNICODE_ENVIRONMENT | DETACHED_PROCESS,
                          block.data(), folder.empty() ? nullptr : folder.c_str(), &startup, &started))
        throw lastError("cannot start " + argv.front());
    // Wine starts a Unix program detached and hands back no process: nothing to wait for, and
    // none of our pipes reach it.
    if (started.hProcess == nullptr)
        return {0, {}, {}};
    const Handle process(started.hProcess);
    const Handle thread(started.hThread);
    // Only the child holds the write ends now, so the reads end when it does.
    outWrite.reset();
    errWrite.reset();

    ProcessOutput result{0, {}, {}};
    std::thread outReader = reader(outRead.get(), result.out);
    std::thread errReader = reader(errRead.get(), result.err);
    const DWORD wait = timeout ? DWORD(timeout->count()) : INFINITE;
    const bool ended = ::WaitForSingleObject(process.get(), wait) == WAIT_OBJECT_0;
    if (!ended)
        ::TerminateProcess(process.get(), 1);
    outReader.join();
    errReader.join();
    if (!ended)
        throw std::runtime_error(argv.front() + " did not finish in time");
    DWORD code = 0;
    ::GetExitCodeProcess(process.get(), &code);
    result.exitStatus = int(code);
    return result;
}

} // namespace quiz::test::os
