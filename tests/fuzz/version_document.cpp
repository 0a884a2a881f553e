// The configuration document, read as the start-up chain reads it before it hands the addresses to the services. A
// document that is no such document throws `JsonError`; one that is read names a collector for the event log.

#include <cstdlib>

#include "content/start_up_documents.h"
#include "fuzz/fuzz_input.h"
#include "platform/json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const StartUpDocuments::VersionDocument document =
            StartUpDocuments::ReadVersionDocument(JsonValue::Parse(FuzzInput::Text(data, size)));
        if (document.logCollectors.empty()) std::abort();
    } catch (const JsonError&) {
    }
    return 0;
}
