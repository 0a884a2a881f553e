/*
 * Posts the remembered player id to the local server and spreads the answer over the saved game,
 * the global store and the daily configuration. The saved game and the store must exist
 * beforehand; the ads are optional.
 */
#include "sign_in.h"

#include <httplib.h>

#include <stdexcept>

#include "content/config_daily.h"
#include "core/global_store.h"
#include "core/saved_game_data.h"
#include "platform/json.h"
#include "services/ads_manager.h"

std::string SignIn(const LocalServer& server) {
    httplib::Client client("127.0.0.1", server.Port());
    const httplib::Headers headers{{"X-AUTH", LocalServer::API_TOKEN}};
    const httplib::Params form{{"playerId", SavedGameData::Instance->playerId}};
    const auto reply = client.Post("/v2/user/login", headers, form);
    if (!reply || reply->status != 200) throw std::runtime_error("the local server refused the login");
    const JsonValue answer = JsonValue::Parse(reply->body);
    // The server's id replaces the remembered one, so a player created by this login is the one
    // remembered from here on.
    SavedGameData::Instance->playerId = answer["playerId"].AsString();
    const JsonValue& data = answer["data"];
    GlobalStore& store = *GlobalStore::Instance;
    // The addresses that the configuration document gives the title screen's chain: the back end serves both.
    store.API = server.BaseAddress();
    store.APIGates = {store.API};
    store.DownloadURL = server.BaseAddress();
    store.DownloadURLGates = {store.DownloadURL};
    store.SetCoin(data["coin"].AsInt());
    store.Level = data["level"].AsInt();
    store.Exp = data["exp"].AsInt();
    // The pack ids are the keys of "paid"; the values are not looked at.
    for (const auto& [packId, owned] : data["paid"].Members()) SavedGameData::Instance->AddPaidPack(packId);
    ConfigDaily::LoadConfig(answer["daily"]);
    // The chain starts the ads with the player once logged in.
    if (AdsManager::Instance) AdsManager::Instance->Initialize(SavedGameData::Instance->playerId);
    return SavedGameData::Instance->playerId;
}
