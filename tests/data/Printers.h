#pragma once

#include "QuestionStore.h"
#include "jet/Value.h"
#include "jet/Writer.h"

#include <ostream>

// Readable failure messages for the store's values.
namespace quiz {

inline void PrintTo(const BoundTexts& t, std::ostream* os)
{
    *os << "{\"" << t.question << "\", \"" << t.a << "\", \"" << t.b << "\", \"" << t.c << "\", \"" << t.d << "\"}";
}

namespace jet {

inline void PrintTo(const Value& v, std::ostream* os)
{
    static constexpr const char* Kinds[] = {"Null", "Text", "Number", "Other"};
    *os << Kinds[static_cast<int>(v.kind)] << " \"" << v.text << "\" " << v.number;
}

inline void PrintTo(Format format, std::ostream* os)
{
    *os << (format == Format::Jet3 ? "Jet 3" : "Jet 4");
}

} // namespace jet
} // namespace quiz
