// The table of the game's texts, which a pack or an update may bring. A malformed one throws `TableError`.

#include "core/i18n.h"
#include "core/tab_reader.h"
#include "engine/per_run.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        I18N::Load(FuzzInput::Text(data, size));
        I18N::GetText("common", "ok");
    } catch (const TableError&) {
    }
    PerRunBase::ResetAll();
    return 0;
}
