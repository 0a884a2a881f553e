#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

/// Text that is no JSON, an absent member, or a value read as a type that it does not have.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A JSON value that converts strictly: an integer is no real, a real no integer, and reading what is not there throws
/// `JsonError`. Objects keep their members in order.
///
///     const int ret = JsonValue::Parse(reply)["ret"].AsInt();
///     const auto photo = JsonValue::Object({{"id", "7"}, {"done", true}, {"cell", JsonValue::Array({3, 4})}});
class JsonValue {
public:
    using Member = std::pair<std::string, JsonValue>;

    /// Null.
    JsonValue() = default;
    JsonValue(std::nullptr_t) {}
    template <std::same_as<bool> Bool>  // A template, so that no pointer turns into a boolean.
    JsonValue(Bool flag) : value(flag) {}
    template <std::integral Integer>
    requires(!std::same_as<Integer, bool>) JsonValue(Integer integer) : value(static_cast<std::int64_t>(integer)) {}
    JsonValue(double real) : value(real) {}
    JsonValue(float real);  ///< Written as short as a float allows: 0.1, not 0.10000000149.
    JsonValue(std::string text) : value(std::move(text)) {}
    JsonValue(std::string_view text) : value(std::string(text)) {}
    JsonValue(const char* text) : value(std::string(text)) {}

    static JsonValue Array(std::initializer_list<JsonValue> items = {});
    static JsonValue Object(std::initializer_list<Member> members = {});

    /// An array of the elements of any collection.
    template <class Collection>
    static JsonValue ArrayOf(const Collection& items) {
        JsonValue array = Array();
        for (const auto& item : items) array.Add(item);
        return array;
    }

    /// Standard JSON, at most 64 levels deep; an empty text is none. Throws `JsonError`.
    static JsonValue Parse(std::string_view text);

    /// Compact. Every real has a decimal point; one that is not finite becomes null.
    std::string ToJson() const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(value); }
    bool IsBool() const { return std::holds_alternative<bool>(value); }
    bool IsInt() const { return std::holds_alternative<std::int64_t>(value); }
    bool IsReal() const { return std::holds_alternative<double>(value); }
    bool IsString() const { return std::holds_alternative<std::string>(value); }
    bool IsArray() const { return std::holds_alternative<std::vector<JsonValue>>(value); }
    bool IsObject() const { return std::holds_alternative<std::vector<Member>>(value); }

    bool AsBool() const;
    int AsInt() const;  ///< An integer that does not fit is an error too.
    std::int64_t AsInt64() const;
    double AsDouble() const;  ///< Only of a number written with a decimal point or an exponent.
    float AsFloat() const;    ///< Likewise.
    double AsNumber() const;  ///< Of an integer or a real, for the formats that allow both.
    const std::string& AsString() const;

    /// Of an array or an object. These and the subscripts refer into the value: keep it alive while looping.
    const std::vector<JsonValue>& Items() const;
    const std::vector<Member>& Members() const;
    int Count() const;

    const JsonValue& operator[](std::string_view key) const;
    const JsonValue& operator[](std::size_t index) const;

    /// The member of an object, or null when it has none of that name.
    const JsonValue* Find(std::string_view key) const;
    bool Has(std::string_view key) const { return Find(key) != nullptr; }

    /// Appends to an array.
    JsonValue& Add(JsonValue item);

    /// Adds a member to an object, or replaces one in its place.
    JsonValue& Set(std::string_view key, JsonValue member);

    /// Takes a member out of an object. False when there was none.
    bool Remove(std::string_view key);

    bool operator==(const JsonValue& other) const;

private:
    class Builder;

    template <class Type>
    const Type& Expect(std::string_view wanted) const;
    template <class Type>
    Type& Expect(std::string_view wanted);

    std::variant<std::monostate, bool, std::int64_t, double, std::string, std::vector<JsonValue>, std::vector<Member>>
        value;
};
