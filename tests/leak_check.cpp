// Compiled into each test program: the leak check runs after the last test, while the program is still whole and no
// thread is leaving it, in place of the check at exit (see `CheckLeaksOnceThreadsHaveLeft`).

#include <gtest/gtest.h>

#include "support/held_libraries.h"

namespace {

class LeakCheckAtTheEnd : public ::testing::Environment {
public:
    void TearDown() override { CheckLeaksOnceThreadsHaveLeft(); }
};

// Google Test owns and deletes what it is given.
[[maybe_unused]] const ::testing::Environment* const check =
    ::testing::AddGlobalTestEnvironment(new LeakCheckAtTheEnd);  // NOLINT(cppcoreguidelines-owning-memory)

}  // namespace
