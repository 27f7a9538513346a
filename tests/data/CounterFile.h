#pragma once

#include "FileBytes.h"
#include "TemporaryFolder.h"

#include <filesystem>
#include <string>

namespace quiz {

// data2.dat holding `bytes`, alone in a folder of its own.
struct CounterFile {
    explicit CounterFile(const std::string& bytes) { test::writeFile(path, bytes); }
    test::TemporaryFolder folder;
    std::filesystem::path path = folder / "data2.dat";
};

} // namespace quiz
