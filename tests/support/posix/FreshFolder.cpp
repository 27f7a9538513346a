/*
 * Makes a new folder of a unique name under the parent, by mkdtemp.
 */
#include "FreshFolder.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

#include <stdlib.h>

namespace quiz::test::os {

std::filesystem::path makeFreshFolder(const std::filesystem::path& parent)
{
    // mkdtemp writes the name it chose over the X's, so the pattern must be a writable string.
    std::string pattern = (parent / "quiz-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error(std::string("cannot create a temporary folder: ") + std::strerror(errno));
    return pattern;
}

} // namespace quiz::test::os
