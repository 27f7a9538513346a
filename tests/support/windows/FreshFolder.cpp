#include "FreshFolder.h"

#include <random>
#include <stdexcept>
#include <string>

namespace quiz::test::os {

// No mkdtemp here: create_directory is false for a name already taken, so a random name is tried
// until one is new. The folder inherits the rights of the user's temporary folder, which are the
// user's own.
std::filesystem::path makeFreshFolder(const std::filesystem::path& parent)
{
    std::random_device seed;
    std::mt19937_64 names(seed());
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::filesystem::path path = parent / ("quiz-test-" + std::to_string(names() % 1'000'000'000'000));
        std::error_code error;
        if (std::filesystem::create_directory(path, error))
            return path;
        if (error)
            throw std::runtime_error("cannot create a temporary folder: " + error.message());
    }
    throw std::runtime_error("cannot create a temporary folder: every name tried was taken");
}

} // namespace quiz::test::os
