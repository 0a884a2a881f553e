// JSON from every source: server replies, save files, preferences, settings. What the parser accepts must write out
// and read back as the same value, since every save file goes through that round.

#include <cstdlib>

#include "fuzz/fuzz_input.h"
#include "platform/json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    JsonValue value;
    try {
        value = JsonValue::Parse(FuzzInput::Text(data, size));
    } catch (const JsonError&) {
        return 0;
    }
    const std::string written = value.ToJson();
    if (JsonValue::Parse(written) != value) std::abort();
    return 0;
}
