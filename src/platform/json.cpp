/*
 * Keeps a value in a variant whose current alternative is its type. The typed readers, the lookups
 * and the editing methods pass through `Expect`, which returns the held alternative or throws a
 * `JsonError` naming both the wanted and the found type. Objects are vectors of pairs, so a lookup
 * by key is a linear search and members stay in the order in which they were first set.
 */
#include "platform/json.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>

// Goes through the shortest text that identifies the float: 0.3f prints as "0.3", which is read
// back as the double nearest to 0.3. A plain cast would give about 0.300000012.
JsonValue::JsonValue(float real) {
    char digits[32];
    double widened = real;
    std::from_chars(digits, std::to_chars(digits, std::end(digits), real).ptr, widened);
    value = widened;
}

JsonValue JsonValue::Array(std::initializer_list<JsonValue> items) {
    JsonValue array;
    array.value.emplace<std::vector<JsonValue>>(items);
    return array;
}

JsonValue JsonValue::Object(std::initializer_list<Member> members) {
    JsonValue object;
    object.value.emplace<std::vector<Member>>().reserve(members.size());
    // `Set` rather than an append keeps keys unique: {a: 1, b: 2, a: 3} ends as {a: 3, b: 2}.
    for (const auto& [key, member] : members) object.Set(key, member);
    return object;
}

template <class Type>
const Type& JsonValue::Expect(std::string_view wanted) const {
    if (const Type* held = std::get_if<Type>(&value)) return *held;
    // Indexed by `value.index()`, so the order must stay that of the variant's alternatives.
    constexpr std::string_view NAMES[] = {"null",   "a boolean", "an integer", "a real",
                                          "a text", "an array",  "an object"};
    throw JsonError(fmt::format("JSON: expected {}, found {}", wanted, NAMES[value.index()]));
}

template <class Type>
Type& JsonValue::Expect(std::string_view wanted) {
    // Casting const away is allowed because this overload runs only on a non-const value.
    return const_cast<Type&>(std::as_const(*this).Expect<Type>(wanted));
}

bool JsonValue::AsBool() const {
    return Expect<bool>("a boolean");
}

int JsonValue::AsInt() const {
    const std::int64_t integer = AsInt64();
    // Checked before the cast, which would otherwise wrap: 2147483648 throws.
    if (!std::in_range<int>(integer)) throw JsonError(fmt::format("JSON: {} does not fit 32 bits", integer));
    return static_cast<int>(integer);
}

std::int64_t JsonValue::AsInt64() const {
    return Expect<std::int64_t>("an integer");
}

double JsonValue::AsDouble() const {
    return Expect<double>("a real");
}

float JsonValue::AsFloat() const {
    const auto real = static_cast<float>(AsDouble());
    if (!std::isfinite(real)) throw JsonError(fmt::format("JSON: {} does not fit a float", AsDouble()));
    return real;
}

double JsonValue::AsNumber() const {
    // Integers beyond 2^53 may be rounded here. The wanted type is "a number", so that the message
    // for a text does not ask for a real alone.
    return IsInt() ? static_cast<double>(AsInt64()) : Expect<double>("a number");
}

const std::string& JsonValue::AsString() const {
    return Expect<std::string>("a text");
}

const std::vector<JsonValue>& JsonValue::Items() const {
    return Expect<std::vector<JsonValue>>("an array");
}

const std::vector<JsonValue::Member>& JsonValue::Members() const {
    return Expect<std::vector<Member>>("an object");
}

int JsonValue::Count() const {
    // Anything but an object falls through to `Items`, which throws if it is no array either.
    return static_cast<int>(IsObject() ? Members().size() : Items().size());
}

const JsonValue& JsonValue::operator[](std::string_view key) const {
    if (const JsonValue* member = Find(key)) return *member;
    throw JsonError(fmt::format("JSON: no member \"{}\"", key));
}

const JsonValue& JsonValue::operator[](std::size_t index) const {
    if (index >= Items().size()) throw JsonError(fmt::format("JSON: no element {} among {}", index, Count()));
    return Items()[index];
}

const JsonValue* JsonValue::Find(std::string_view key) const {
    // Null means only that the member is absent; a value that is no object throws. The pointer is
    // into the vector, so adding or removing members can invalidate it.
    const auto member = std::ranges::find(Members(), key, &Member::first);
    return member == Members().end() ? nullptr : &member->second;
}

JsonValue& JsonValue::Add(JsonValue item) {
    Expect<std::vector<JsonValue>>("an array").push_back(std::move(item));
    return *this;
}

JsonValue& JsonValue::Set(std::string_view key, JsonValue member) {
    auto& members = Expect<std::vector<Member>>("an object");
    if (const auto old = std::ranges::find(members, key, &Member::first); old != members.end()) {
        old->second = std::move(member);
    } else {
        members.emplace_back(key, std::move(member));
    }
    return *this;
}

bool JsonValue::Remove(std::string_view key) {
    return std::erase_if(Expect<std::vector<Member>>("an object"), [&](const Member& m) { return m.first == key; }) > 0;
}

bool JsonValue::operator==(const JsonValue& other) const {
    // The types must match too, so 1 differs from 1.0, and objects with the same members in
    // another order are unequal.
    return value == other.value;
}
