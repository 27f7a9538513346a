#pragma once

#include "HostProgram.h"

#include <gtest/gtest.h>

namespace quiz::test {

// A test that runs the host's programs, skipped with the reason where none can run at all
// (Windows without Wine). One merely missing still fails the test, with its message.
template <typename Base = ::testing::Test>
class NeedsHostPrograms : public Base {
protected:
    void SetUp() override
    {
        Base::SetUp();
        if (this->IsSkipped())
            return;
        if (const auto reason = hostProgramsUnavailable())
            GTEST_SKIP() << *reason;
    }
};

} // namespace quiz::test
