#pragma once

#include "jet/writer/Writer.h"

#include <ostream>
#include <string>

namespace quiz::jet {

// "Jet3" or "Jet4": the part of a test's name that says which format it ran on.
inline std::string formatName(Version format)
{
    return format == Version::Jet3 ? "Jet3" : "Jet4";
}

// What gtest prints for a Version in a failure, instead of its bytes.
inline void PrintTo(Version format, std::ostream* out)
{
    *out << formatName(format);
}

} // namespace quiz::jet
