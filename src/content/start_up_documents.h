#pragma once

#include <functional>

class JsonValue;

/// The two documents of the start-up chain: the configuration document spreads addresses and switches over the
/// services, the login reply sets the award tables. Each throws `JsonError` for a missing key or a value of another
/// type, and what was applied by then stays.
namespace StartUpDocuments {

void ApplyVersionDocument(const JsonValue& document);

/// The keys of the reply up to the player's data, which `SavedGameData::OnRecvPlayerData` takes.
void ApplyLoginReply(const JsonValue& reply);

}  // namespace StartUpDocuments
