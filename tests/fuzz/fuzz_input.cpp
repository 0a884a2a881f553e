#include "fuzz/fuzz_input.h"

#include "platform/log.h"
#include "platform/platform.h"
#include "support/temp_dir.h"

namespace FuzzInput {
namespace {

PlatformOptions Unattended(const std::filesystem::path& dataDir, const std::filesystem::path& packageDir) {
    PlatformOptions options;
    options.dataDir = dataDir;
    options.packageDir = packageDir;
    options.unattended = true;
    options.seed = 7;
    return options;
}

}  // namespace

Platform& SharedPlatform() {
    static const TempDir dataDir;
    static const TempDir packageDir;
    static Platform platform(Unattended(dataDir.Path(), packageDir.Path()));
    // The readers log every damaged input; only what goes wrong beyond that is worth a line.
    static const bool quiet = (Log::SetLevel(Log::Level::Error), true);
    (void)quiet;
    return platform;
}

}  // namespace FuzzInput
