/*
 * Moves whole files in binary mode, so line endings and zero bytes stay as they are, and turns
 * stream failures into exceptions.
 */
#include "FileBytes.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace quiz::test {

std::string readFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + file.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const std::filesystem::path& file, std::string_view bytes)
{
    // Truncating leaves no tail of a longer earlier file.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace quiz::test
