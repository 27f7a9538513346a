#include "NativeModule.h"

#include <windows.h>

namespace quiz {

namespace {

QString systemMessage(DWORD code)
{
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0,
        reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    QString message = length ? QString::fromWCharArray(text, int(length)).trimmed()
                             : QStringLiteral("error %1").arg(code);
    LocalFree(text);
    return message;
}

} // namespace

// Windows binds a library's imports as it loads it, and finds the Qt libraries the module needs in
// the executable's folder, where they lie beside it.
std::variant<LoadedModule, ModuleLoadError> loadModuleForGood(const std::filesystem::path& path)
{
    if (HMODULE handle = LoadLibraryW(path.c_str()))
        return LoadedModule{handle};
    return ModuleLoadError{systemMessage(GetLastError())};
}

void* exportedSymbol(LoadedModule module, const char* name)
{
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(module.handle), name));
}

} // namespace quiz
