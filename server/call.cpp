/*
 * Checks the fields of a call and runs its endpoint as one database transaction. Number and Player
 * build on Text, so its checks hold for them too. A Refusal thrown on the way first makes Transact
 * roll back, then Answer turns it into the reply's "ret". Other exceptions pass through to the
 * caller.
 */
#include "call.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

#include "players.h"

namespace {

bool IsPrintableUtf8(const std::string& text) {
    // Compared as unsigned, since the bytes of non-ASCII characters could otherwise count as
    // negative and be refused.
    if (std::ranges::any_of(text, [](unsigned char byte) { return byte < ' '; })) return false;
    try {
        // dump throws a type_error when the text is not valid UTF-8.
        return !Json(text).dump().empty();
    } catch (const Json::type_error&) {
        return false;
    }
}

}  // namespace

const std::string& Call::Text(const std::string& field, size_t maxBytes) const {
    if (form.count(field) != 1) throw Refusal::BadField;
    const std::string& text = form.find(field)->second;
    if (text.empty() || text.size() > maxBytes || !IsPrintableUtf8(text)) throw Refusal::BadField;
    return text;
}

int64_t Call::Number(const std::string& field, int64_t min, int64_t max) const {
    const std::string& text = Text(field);
    int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars stops at the first character that is no digit, so "12x" is caught by the test of
    // *end.
    if (error != std::errc() || *end != '\0' || number < min || number > max) throw Refusal::BadField;
    return number;
}

const std::string& Call::Player(const std::string& field) const {
    const std::string& id = Text(field);
    if (!PlayerExists(database, id)) throw Refusal::UnknownPlayer;
    return id;
}

std::string Answer(Endpoint endpoint, const Call& call) {
    try {
        std::string text;
        call.database.Transact([&] {
            Json reply = endpoint(call);
            reply.emplace("ret", 0);
            text = reply.dump();
        });
        return text;
    } catch (Refusal refusal) {
        return Json{{"ret", refusal}}.dump();
    }
}
