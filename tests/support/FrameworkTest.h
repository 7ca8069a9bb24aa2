#pragma once
// A host test that also starts the framework's static state afresh: singleton
// slots, root table, settings and flags, as a new process would.

#include "support/TestHost.h"

namespace qxtest {

void ResetFrameworkState();

class FrameworkTest : public HostTest {
protected:
    FrameworkTest();
    ~FrameworkTest() override;
};

}  // namespace qxtest
