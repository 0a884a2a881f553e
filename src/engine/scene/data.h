#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// A piece of a YAML file that remembers where it stands, so that every complaint names file and line.
struct Data {
    enum class Kind { Null, Scalar, List, Map };

    /// `file` is only for messages. Throws `AssetError`, as does everything here.
    static Data Parse(const std::string& yaml, std::string_view file);
    /// A file of the package, parsed once.
    static const Data& Load(const std::string& packagePath);

    bool IsNull() const { return kind == Kind::Null; }
    bool IsScalar() const { return kind == Kind::Scalar; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }

    const std::string& Text() const;
    float Number() const;
    int Integer() const;
    bool Flag() const;
    /// The position of this text among `names`.
    int Choice(const std::vector<std::string_view>& names) const;
    /// A list's items; a single value counts as a list of one.
    std::vector<const Data*> Items() const;

    /// A map's member, or null when it is absent or null.
    const Data* Find(std::string_view key) const;
    const Data& At(std::string_view key) const;
    void Set(const std::string& key, Data value);
    /// Fails unless this is a map with no other keys.
    void AllowOnly(const std::vector<std::string_view>& allowed) const;

    [[noreturn]] void Fail(std::string_view problem) const;

    Kind kind = Kind::Null;
    std::string scalar;
    std::vector<std::string> keys;  ///< Of a map, one for each of `values`.
    std::vector<Data> values;
    std::shared_ptr<const std::string> file;
    int line = 0;
};
