// The settings file that a player or a deployment writes by hand. A broken one throws `std::runtime_error` with a
// message that names it.

#include <stdexcept>

#include "fuzz/fuzz_input.h"
#include "platform/files.h"
#include "platform/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput::SharedPlatform();
    const Files::Path file = Files::DataDir() / "fuzz-settings.json";
    Files::Write(file, FuzzInput::Text(data, size));
    try {
        Settings::Load(file).LowestLogLevel();
    } catch (const std::runtime_error&) {
    }
    return 0;
}
