#pragma once

#include <windows.h>

#include <system_error>

namespace quiz::platform {

// The Win32 errors POSIX has a name for become that name, so messages read as they do there;
// the rest keep Windows' own code.
std::error_code win32Error(DWORD code);

inline std::error_code lastWin32Error()
{
    return win32Error(::GetLastError());
}

} // namespace quiz::platform
