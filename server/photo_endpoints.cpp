// Opening, buying and finishing the pictures of packs.

#include <nlohmann/json.hpp>

#include "endpoints.h"
#include "players.h"

namespace {

// An unknown id is refused here, so callers need no check of their own. The reference points into
// the catalog and stays good after the call.
const Catalog::Pack& FindPack(const Call& call, const std::string& packId) {
    const auto pack = call.catalog.packs.find(packId);
    if (pack == call.catalog.packs.end()) throw Refusal::UnknownContent;
    return pack->second;
}

// A free pack needs no row in owned_packs. An unknown pack is refused by FindPack instead of
// giving false.
bool MayPlay(const Call& call, const std::string& player, const std::string& packId) {
    return FindPack(call, packId).coin == 0 ||
           !call.database.Run("SELECT 1 FROM owned_packs WHERE player = ? AND pack = ?", {player, packId}).empty();
}

const Catalog::Pack& OpenPack(const Call& call, const std::string& player, const std::string& packId) {
    if (!MayPlay(call, player, packId)) throw Refusal::PackNotOwned;
    return FindPack(call, packId);
}

}  // namespace

Json QueryPack(const Call& call) {
    const std::string& player = call.Player();
    Json files;
    for (const auto& [photoId, picture] : OpenPack(call, player, call.Text("packId")).pictures) {
        files[photoId] = {{"fn", picture.name}, {"size", picture.size}};
    }
    return {{"pack", files}};
}

Json BuyPack(const Call& call) {
    const std::string& player = call.Player();
    const std::string& packId = call.Text("packId");
    int64_t balance = ReadPlayer(call.database, player, call.now).coin;
    // A pack that is free or already owned skips the purchase, so a repeated request costs nothing
    // and gets the current balance.
    if (!MayPlay(call, player, packId)) {
        const int64_t price = FindPack(call, packId).coin;
        if (balance < price) throw Refusal::NotEnoughCoins;
        // The balance check, the payment and the new row share one transaction. If the insert
        // fails, the coins are back as well.
        balance = AddCoins(call.database, player, -price);
        call.database.Run("INSERT INTO owned_packs VALUES (?, ?)", {player, packId});
    }
    return {{"coin", balance}};
}

Json MarkDone(const Call& call) {
    const std::string& player = call.Player();
    const std::string& key = call.Text("key");
    // Only the first dash separates: "7-a-b" means photo "a-b" of pack "7". A key without a dash,
    // or with nothing after it, is refused.
    const size_t dash = key.find('-');
    if (dash == std::string::npos || dash + 1 == key.size()) throw Refusal::BadField;

    const std::string packId = key.substr(0, dash);
    // These two prefixes are not looked up in the catalog and add nothing to pack_plays.
    if (packId != "daily" && packId != "custom") {
        if (!OpenPack(call, player, packId).pictures.contains(key.substr(dash + 1))) throw Refusal::UnknownContent;
        // The first play inserts a row with 1 and later ones add to it. This counts repeats of a
        // photo too, while done_photos keeps one row per player and key.
        call.database.Run("INSERT INTO pack_plays VALUES (?, 1) ON CONFLICT DO UPDATE SET plays = plays + 1", {packId});
    }
    call.database.Run("INSERT OR IGNORE INTO done_photos VALUES (?, ?)", {player, key});
    return Json::object();
}

/// The query names no player, so it is answered for free packs only. An owner learns the rest by opening the pack.
Json QueryPhotoHashes(const Call& call) {
    // With exceptions turned off, a malformed body gives a discarded value. That is no array, so
    // the next line refuses it.
    const Json wanted = Json::parse(call.body, nullptr, false);
    if (!wanted.is_array()) throw Refusal::BadField;

    Json found = Json::array();
    for (const Json& ids : wanted) {
        // Each entry must be a pair of pack id and photo id. One malformed entry refuses the whole
        // query.
        if (!ids.is_array() || ids.size() != 2 || !ids[0].is_string() || !ids[1].is_string()) throw Refusal::BadField;
        const auto pack = call.catalog.packs.find(ids[0].get<std::string>());
        // Unknown packs and those with a price are left out without an error, so the result can be
        // shorter than the query. The rows therefore repeat both ids.
        if (pack == call.catalog.packs.end() || pack->second.coin > 0) continue;
        const auto picture = pack->second.pictures.find(ids[1].get<std::string>());
        if (picture == pack->second.pictures.end()) continue;
        found.push_back({pack->first, picture->first, picture->second.name, picture->second.size});
    }
    return {{"result", found}};
}
