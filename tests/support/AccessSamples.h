#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

// The real Access files, in the folder CMake was given as QUIZ_ACCESS_TESTDATA (by default
// ../shared/testdata/access beside the repository). A clone without that folder skips the tests
// that read them; include this only where QUIZ_ACCESS_TESTDATA is defined.
namespace quiz::test {

inline std::filesystem::path accessSampleFolder()
{
    return std::filesystem::path(QUIZ_ACCESS_TESTDATA).lexically_normal();
}

// The one line a test skipped for want of the folder gives as its reason; empty when it is there.
inline std::string accessSamplesMissing()
{
    if (std::filesystem::is_directory(accessSampleFolder()))
        return {};
    return accessSampleFolder().string() + ": no such folder, so the tests on real Access files are skipped";
}

// A test on the real Access files, skipped with that line where they are missing.
template <typename Base = ::testing::Test>
class AccessSampleTest : public Base {
protected:
    void SetUp() override
    {
        if (const std::string missing = accessSamplesMissing(); !missing.empty())
            GTEST_SKIP() << missing;
    }
};

} // namespace quiz::test
