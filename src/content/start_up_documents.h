#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

class JsonValue;

/// The two documents of the start-up chain: the configuration document spreads addresses and switches over the
/// services, the login reply sets the award tables.
namespace StartUpDocuments {

/// What the configuration document says, read whole before any of it takes effect.
struct VersionDocument {
    std::string api;
    std::vector<std::string> apiGates;
    std::optional<std::string> blockApi;  ///< None takes the setting's default.
    std::vector<std::string> logCollectors;
    int logCompressSizeThreshold = 0;
    float logCompressRatioThreshold = 0;
    bool logEnabled = false;
    std::string downloadUrl;
    std::vector<std::string> downloadUrlGates;
    std::string googlePlayUrl;
    std::string configVersion;
    std::string appVersion;
    std::vector<std::string> recommendPlaces;  ///< Pack ids, which the document may also give as numbers.
    int extraBonusSeconds = 0;
};

/// Touches nothing. Throws `JsonError` for a missing key, a value of another type or a list of collectors that names
/// none, so that a bad document is refused whole.
VersionDocument ReadVersionDocument(const JsonValue& document);

/// Hands the addresses to the services, which start asking them.
void ApplyVersionDocument(const VersionDocument& document);

/// The keys of the reply up to the player's data, which `SavedGameData::OnRecvPlayerData` takes. Throws `JsonError`
/// for a missing key or a value of another type, and what was applied by then stays.
void ApplyLoginReply(const JsonValue& reply);

}  // namespace StartUpDocuments
