/*
 * Holds the two service entries and forwards each call through them.
 */
#include "jigsaw/jigsaw_services.h"

PerRun<std::function<void(const std::string&, const std::string&)>> JigsawServices::markPhotoDone;
PerRun<std::function<void(std::string_view, const JigsawServices::Fields&)>> JigsawServices::logEvent;

void JigsawServices::MarkPhotoDone(const std::string& packId, const std::string& photoId) {
    // Calling an empty std::function throws std::bad_function_call, so the entry is tested first.
    if (*markPhotoDone) (*markPhotoDone)(packId, photoId);
}

void JigsawServices::LogEvent(std::string_view name, const Fields& fields) {
    if (*logEvent) (*logEvent)(name, fields);
}
