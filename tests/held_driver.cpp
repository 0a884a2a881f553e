// Compiled into each test program that draws through the system's OpenGL. The driver is unloaded when the last
// window closes and takes the names of its own allocations with it, so that a leak check after it would count them as
// ours; it is loaded and held once before the tests instead, and the check after the last test sees only our own.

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
