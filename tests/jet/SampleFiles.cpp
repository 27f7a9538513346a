#include "SampleFiles.h"

#include "TemporaryFolder.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace quiz::jet::testing {
namespace {

const std::filesystem::path& scratchFolder()
{
    static const TemporaryFolder folder;
    return folder.path();
}

} // namespace

std::filesystem::path sampleCopy(const std::string& fileName)
{
    const std::filesystem::path source = std::filesystem::path(QUIZ_ACCESS_TESTDATA) / fileName;
    const std::filesystem::path copy = scratchFolder() / fileName;
    std::filesystem::copy_file(source, copy, std::filesystem::copy_options::overwrite_existing);
    std::filesystem::permissions(copy, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
    return copy;
}

std::filesystem::path scratchPath(const std::string& fileName)
{
    return scratchFolder() / fileName;
}

std::vector<std::uint8_t> readBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

} // namespace quiz::jet::testing
