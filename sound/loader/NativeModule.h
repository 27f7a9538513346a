#pragma once

#include <QString>

#include <filesystem>
#include <variant>

namespace quiz {

// What the system's loader makes of a shared library: its handle, or the system's reason.
struct LoadedModule {
    void* handle;
};
struct ModuleLoadError {
    QString reason;
};

// Loads the library at an absolute path for good, binding every symbol now, so a library that does
// not fit fails here and not in a later call.
std::variant<LoadedModule, ModuleLoadError> loadModuleForGood(const std::filesystem::path& path);

// The address of an exported function, or null.
void* exportedSymbol(LoadedModule module, const char* name);

} // namespace quiz
