#pragma once

#include "HostProgram.h"

#include <gtest/gtest.h>

// A test that asks the reference readers, skipped with the reason where they cannot run at all
// (Windows without Wine). A reader merely missing still fails the test, with its message.
namespace quiz::jet::testing {

template <typename Base = ::testing::Test>
class ReferenceReaderTest : public Base {
protected:
    void SetUp() override
    {
        Base::SetUp();
        if (this->IsSkipped())
            return;
        if (const auto reason = test::hostProgramsUnavailable())
            GTEST_SKIP() << *reason;
    }
};

} // namespace quiz::jet::testing
