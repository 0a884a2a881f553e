// `JsonValue` from and to text.

#include <nlohmann/json.hpp>
#include <unordered_map>

#include "platform/json.h"

using Json = nlohmann::ordered_json;

/// Receives the parser's events. The children of all open containers wait on one stack, so that each container is
/// allocated once, at its final size.
class JsonValue::Builder {
public:
    // Call it once, after a parse that ended without an exception. Every container has then folded
    // its children into itself, so the root is the one entry left, and its name is unused.
    JsonValue TakeResult() { return std::move(pending.front().second); }

    bool null() { return Put(std::monostate()); }
    bool boolean(bool flag) { return Put(flag); }
    bool number_integer(std::int64_t integer) { return Put(integer); }
    // The parser reports integers without a minus sign here. One above the signed 64-bit range,
    // such as 9223372036854775808, becomes a double and may lose its last digits.
    bool number_unsigned(std::uint64_t integer) {
        if (!std::in_range<std::int64_t>(integer)) return Put(static_cast<double>(integer));
        return Put(static_cast<std::int64_t>(integer));
    }
    bool number_float(double real, const std::string&) { return Put(real); }
    bool string(const std::string& text) { return Put(text); }
    bool binary(const Json::binary_t&) { return false; }

    // Adds the member with its name and a value yet to come. The ready slot makes the next `Put`
    // fill this entry instead of adding another.
    bool key(const std::string& name) {
        pending.emplace_back(std::piecewise_construct, std::tie(name), std::tuple());
        slotIsReady = true;
        return true;
    }

    // The count is ignored because a text parser cannot know it before the end of the container.
    bool start_array(std::size_t) { return Open(); }
    bool start_object(std::size_t) { return Open(); }

    bool end_array() {
        std::vector<JsonValue> items;
        items.reserve(pending.end() - FirstChild());
        for (auto child = FirstChild(); child != pending.end(); ++child) items.push_back(std::move(child->second));
        return Close(std::move(items));
    }

    /// Of two members with one name, the later value takes the earlier place.
    bool end_object() {
        std::vector<Member> members;
        members.reserve(pending.end() - FirstChild());
        std::unordered_map<std::string, std::size_t> places;
        const bool isLarge = members.capacity() > LARGE_OBJECT_MEMBERS;
        for (auto child = FirstChild(); child != pending.end(); ++child) {
            // Either way a new name gets `members.size()`, the place it is about to take, and a
            // known one gets its earlier place. So {"a":1,"b":2,"a":3} ends as a=3, b=2.
            const std::size_t place = isLarge
                                          ? places.try_emplace(child->first, members.size()).first->second
                                          : std::ranges::find(members, child->first, &Member::first) - members.begin();
            if (place < members.size()) {
                members[place].second = std::move(child->second);
            } else {
                members.push_back(std::move(*child));
            }
        }
        return Close(std::move(members));
    }

    /// The parser's own message quotes the text, which may hold a secret.
    bool parse_error(std::size_t position, const std::string&, const Json::exception&) {
        throw JsonError("JSON: syntax error at byte " + std::to_string(position));
    }

private:
    // The 65th open container is refused, which also bounds how deep `Append` recurses into a
    // parsed value.
    static constexpr std::size_t MAX_DEPTH = 64;
    static constexpr std::size_t LARGE_OBJECT_MEMBERS = 32;  // From here on, hashing names beats comparing them all.

    template <class Type>
    bool Put(Type&& content) {
        // Without a waiting slot this is an array item or the root, so it gets an entry of its
        // own.
        if (!std::exchange(slotIsReady, false)) pending.emplace_back();
        pending.back().second.value.emplace<std::decay_t<Type>>(std::forward<Type>(content));
        return true;
    }

    // Puts a null where the container will stand, then notes that its children begin right after
    // it. For {"a":[1,2]} the root is entry 0, "a" is entry 1 and the numbers are 2 and 3.
    bool Open() {
        if (firstChildren.size() == MAX_DEPTH) throw JsonError("JSON: nested too deeply");
        null();
        firstChildren.push_back(pending.size());
        return true;
    }

    // The caller has moved the children out by now. Erasing their entries brings the container's
    // placeholder back to the top, and `Put` replaces its null. The erase needs
    // `firstChildren.back()`, so it comes before the pop.
    template <class Children>
    bool Close(Children children) {
        pending.erase(FirstChild(), pending.end());
        firstChildren.pop_back();
        slotIsReady = true;
        return Put(std::move(children));
    }

    // Needs an open container. Positions are kept as indices because `pending` may reallocate as
    // it grows.
    std::vector<Member>::iterator FirstChild() { return pending.begin() + firstChildren.back(); }

    std::vector<Member> pending;
    std::vector<std::size_t> firstChildren;  // Per open container, where its children begin in `pending`.
    bool slotIsReady = false;                // The top of `pending` waits for its value.
};

JsonValue JsonValue::Parse(std::string_view text) {
    Builder builder;
    // The parser would take a zero byte for the end, and accept whatever follows it.
    if (const std::size_t zero = text.find('\0'); zero != text.npos) {
        // Counted from one: a zero byte at the very start is reported at 1.
        throw JsonError("JSON: zero byte at " + std::to_string(zero + 1));
    }
    // The returned flag needs no check, since a syntax error leaves as an exception from
    // `parse_error`.
    Json::sax_parse(text.begin(), text.end(), &builder);
    return builder.TakeResult();
}

namespace {

// Bytes that are not valid UTF-8 become the replacement character, where the default handler would
// throw.
std::string Quote(const std::string& text) {
    return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string WriteReal(double real) {
    std::string text = Json(real).dump();
    // A finite number written without a point has an exponent, so `find` succeeds: 1e+100 becomes
    // 1.0e+100. Infinities and NaN come out as null and must skip this.
    if (std::isfinite(real) && text.find('.') == text.npos) text.insert(text.find('e'), ".0");
    return text;
}

void Append(const JsonValue& json, std::string& text) {
    if (json.IsArray()) {
        text += '[';
        for (const JsonValue& item : json.Items()) {
            // The address tells the first item from the rest, so no comma leads the list.
            if (&item != json.Items().data()) text += ',';
            Append(item, text);
        }
        text += ']';
    } else if (json.IsObject()) {
        text += '{';
        for (const JsonValue::Member& member : json.Members()) {
            if (&member != json.Members().data()) text += ',';
            text.append(Quote(member.first)).push_back(':');
            Append(member.second, text);
        }
        text += '}';
    } else if (json.IsString()) {
        text += Quote(json.AsString());
    } else if (json.IsReal()) {
        text += WriteReal(json.AsDouble());
    } else if (json.IsInt()) {
        text += std::to_string(json.AsInt64());
    } else if (json.IsBool()) {
        text += json.AsBool() ? "true" : "false";
    } else {
        text += "null";
    }
}

}  // namespace

std::string JsonValue::ToJson() const {
    std::string text;
    Append(*this, text);
    return text;
}
