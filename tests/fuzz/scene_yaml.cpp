// Scene files. They ship with the game, but a broken one must name its file and line rather than crash, so they
// are read like outside data: every failure is an `AssetError`.

#include <string>

#include "engine/faults.h"
#include "engine/scene/data.h"
#include "fuzz/fuzz_input.h"

namespace {

/// Reads every value the way a component's fields would.
void Visit(const Data& data) {
    try {
        if (data.IsScalar()) {
            data.Text();
            data.Number();
        }
    } catch (const AssetError&) {
    }
    try {
        data.Integer();
    } catch (const AssetError&) {
    }
    try {
        data.Flag();
    } catch (const AssetError&) {
    }
    data.Items();
    for (const Data& value : data.values) Visit(value);
    if (data.IsMap()) {
        for (const std::string& key : data.keys) data.At(key);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        Visit(Data::Parse(std::string(FuzzInput::Text(data, size)), "fuzz.yaml"));
    } catch (const AssetError&) {
    }
    return 0;
}
