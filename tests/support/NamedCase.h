#pragma once

#include <ostream>

namespace quiz::test {

// What gtest prints for a case of a test's table that has a name: the name, where it would print
// the case's bytes; the test's name already says which case ran. A test file brings it in beside
// its cases with `using test::PrintTo;`.
template <typename Case>
    requires requires(const Case& c, std::ostream& out) { out << c.name; }
void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

} // namespace quiz::test
