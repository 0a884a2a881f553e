// Compiled into each test program that draws through the system's OpenGL. The driver is unloaded when the last
// window closes and takes the names of its own allocations with it, so that a leak check at exit would count them as
// ours; it is loaded and held once before the tests instead, and the check at exit sees only our own leaks.

#include <gtest/gtest.h>

#include "support/held_libraries.h"

namespace {

class HeldGraphicsDriver : public ::testing::Environment {
public:
    void SetUp() override { HoldGraphicsDriver(); }
};

// Google Test owns and deletes what it is given.
[[maybe_unused]] const ::testing::Environment* const held =
    ::testing::AddGlobalTestEnvironment(new HeldGraphicsDriver);  // NOLINT(cppcoreguidelines-owning-memory)

}  // namespace
