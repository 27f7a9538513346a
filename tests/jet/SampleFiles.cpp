/*
 * Gives tests writable copies of the sample files and whole-file byte access, keeping everything
 * in one scratch folder that is created on first use and shared by the whole process. Equal file
 * names therefore overwrite each other.
 */
#include "SampleFiles.h"

#include "AccessSamples.h"
#include "FileBytes.h"
#include "TemporaryFolder.h"

namespace quiz::jet::testing {
namespace {

const std::filesystem::path& scratchFolder()
{
    static const test::TemporaryFolder folder;
    return folder.path();
}

} // namespace

std::filesystem::path sampleCopy(const std::string& fileName)
{
    const std::filesystem::path source = test::accessSampleFolder() / fileName;
    const std::filesystem::path copy = scratchFolder() / fileName;
    std::filesystem::copy_file(source, copy, std::filesystem::copy_options::overwrite_existing);
    // copy_file can carry over the permissions of a read-only source, and tests write their
    // changes back over the copy.
    std::filesystem::permissions(copy, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
    return copy;
}

std::filesystem::path scratchPath(const std::string& fileName)
{
    return scratchFolder() / fileName;
}

std::vector<std::uint8_t> readBytes(const std::filesystem::path& path)
{
    const std::string bytes = test::readFile(path);
    return {bytes.begin(), bytes.end()};
}

void writeBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes)
{
    test::writeFile(path, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

} // namespace quiz::jet::testing
