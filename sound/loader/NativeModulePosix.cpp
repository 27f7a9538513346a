/*
 * Opens libraries with dlopen and never calls dlclose, so handles stay valid.
 */
#include "NativeModule.h"

#include <dlfcn.h>

namespace quiz {

std::variant<LoadedModule, ModuleLoadError> loadModuleForGood(const std::filesystem::path& path)
{
    if (void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL))
        return LoadedModule{handle};
    // Read at once, since a later dl call may replace the message.
    return ModuleLoadError{QString::fromLocal8Bit(dlerror())};
}

void* exportedSymbol(LoadedModule module, const char* name)
{
    return dlsym(module.handle, name);
}

} // namespace quiz
