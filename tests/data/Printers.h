/*
 * GoogleTest finds these overloads by argument-dependent lookup, so each stands in its type's
 * namespace.
 */
#pragma once

#include "FormatNames.h"
#include "QuestionStore.h"
#include "jet/Format.h"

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
    // Indexed by the kind's numeric value, so the names must keep the enumerators' order.
    static constexpr const char* kindNames[] = {"Null", "Text", "Number", "Other"};
    *os << kindNames[static_cast<int>(v.kind)] << " \"" << v.text << "\" " << v.number;
}

} // namespace jet
} // namespace quiz
