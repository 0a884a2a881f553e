#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "platform/platform.h"
#include "support/temp_dir.h"

/// The platform's services, unattended, on a data folder of the test's own and a fixed random seed.
class PlatformTest : public ::testing::Test {
protected:
    PlatformTest() {
        PlatformOptions options;
        options.dataDir = dataDir.Path();
        options.unattended = true;
        options.seed = 7;
        platform = std::make_unique<Platform>(options);
    }

    TempDir dataDir;
    std::unique_ptr<Platform> platform;
};
