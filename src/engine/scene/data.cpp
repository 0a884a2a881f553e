/*
 * Turns YAML into a tree of Data and gives typed access to it. Parse lets yaml-cpp read the text,
 * then Convert copies its nodes recursively, with the file name shared by the whole tree and a
 * line number in each piece. Load does this for package files and keeps the results. The readers
 * below check the kind and form of a value and end in Fail when it does not fit, so that the
 * AssetError says where the value stands.
 */
#include "engine/scene/data.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <charconv>
#include <map>

#include "engine/faults.h"
#include "platform/files.h"

namespace {

Data Convert(const YAML::Node& node, const std::shared_ptr<const std::string>& file) {
    Data data;
    data.file = file;
    // yaml-cpp counts lines from 0, messages from 1.
    data.line = node.Mark().line + 1;
    switch (node.Type()) {
        case YAML::NodeType::Scalar:
            data.kind = Data::Kind::Scalar;
            data.scalar = node.Scalar();
            break;
        case YAML::NodeType::Sequence:
            data.kind = Data::Kind::List;
            for (const auto& item : node) data.values.push_back(Convert(item, file));
            break;
        case YAML::NodeType::Map:
            data.kind = Data::Kind::Map;
            for (const auto& member : node) {
                const std::string key = member.first.as<std::string>();
                // Keys are compared as text and a repeat is refused, since the lookups would find
                // just the first of the two.
                if (std::find(data.keys.begin(), data.keys.end(), key) != data.keys.end()) {
                    throw AssetError(*file + ":" + std::to_string(member.first.Mark().line + 1) + ": \"" + key +
                                     "\" appears twice");
                }
                // Both lists grow together: the key at a position belongs to the value at the same
                // position.
                data.keys.push_back(key);
                data.values.push_back(Convert(member.second, file));
            }
            break;
        default:
            data.kind = Data::Kind::Null;
            break;
    }
    return data;
}

}  // namespace

Data Data::Parse(const std::string& yaml, std::string_view file) {
    auto name = std::make_shared<const std::string>(file);
    try {
        return Convert(YAML::Load(yaml), name);
    } catch (const YAML::Exception& error) {
        throw AssetError(*name + ":" + std::to_string(error.mark.line + 1) + ": " + error.msg);
    }
}

// The returned reference stays valid as further files are loaded, because a map does not move its
// elements. A file that fails to read or parse is not stored, so the next call tries again.
const Data& Data::Load(const std::string& packagePath) {
    // By the whole path, since a run may take its package from elsewhere; the files of a package never change.
    static std::map<std::filesystem::path, Data> loaded;
    std::filesystem::path file;
    std::string text;
    try {
        file = Files::Join(Files::PackageDir(), packagePath);
        if (auto found = loaded.find(file); found != loaded.end()) return found->second;
        text = Files::Read(file);
    } catch (const FileError& error) {
        throw AssetError("missing asset \"" + packagePath + "\": " + error.what());
    }
    return loaded.emplace(file, Parse(text, packagePath)).first->second;
}

const std::string& Data::Text() const {
    if (!IsScalar()) Fail("a text is needed here");
    return scalar;
}

// from_chars ignores the locale and skips no leading blanks. The end must be reached as well:
// "1.5x" stops at the x and fails.
float Data::Number() const {
    const std::string& text = Text();
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) Fail("\"" + text + "\" is no number");
    return value;
}

// "3.0" fails, as parsing stops at the point; so does a number too large for an int.
int Data::Integer() const {
    const std::string& text = Text();
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) Fail("\"" + text + "\" is no whole number");
    return value;
}

bool Data::Flag() const {
    const std::string& text = Text();
    if (text == "true" || text == "yes" || text == "on") return true;
    if (text == "false" || text == "no" || text == "off") return false;
    Fail("\"" + text + "\" is neither true nor false");
}

// With the names "left" and "right", the text "right" gives 1. The comparison is exact, including
// case, and the order of `names` is what gives the result its meaning.
int Data::Choice(const std::vector<std::string_view>& names) const {
    const std::string& text = Text();
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == text) return static_cast<int>(i);
    }
    std::string allowed;
    for (const auto name : names) allowed += (allowed.empty() ? "" : ", ") + std::string(name);
    Fail("\"" + text + "\" is none of " + allowed);
}

// Null gives an empty list, and a map counts as one item. The pointers lead into this Data, so
// they hold while it lives and its values are not changed.
std::vector<const Data*> Data::Items() const {
    std::vector<const Data*> items;
    if (IsList()) {
        for (const Data& value : values) items.push_back(&value);
    } else if (!IsNull()) {
        items.push_back(this);
    }
    return items;
}

const Data* Data::Find(std::string_view key) const {
    if (!IsMap()) return nullptr;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // A key set to null counts as absent, which also makes At report it as missing.
        if (keys[i] == key) return values[i].IsNull() ? nullptr : &values[i];
    }
    return nullptr;
}

const Data& Data::At(std::string_view key) const {
    if (!IsMap()) Fail("a map is needed here");
    const Data* found = Find(key);
    if (!found) Fail("\"" + std::string(key) + "\" is missing");
    return *found;
}

void Data::Set(const std::string& key, Data value) {
    // An empty Data becomes a map with its first member.
    if (kind == Kind::Null) kind = Kind::Map;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i] == key) {
            values[i] = std::move(value);
            return;
        }
    }
    keys.push_back(key);
    values.push_back(std::move(value));
}

void Data::AllowOnly(const std::vector<std::string_view>& allowed) const {
    // Null passes, as a map with nothing in it would.
    if (IsNull()) return;
    if (!IsMap()) Fail("a map is needed here");
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (std::find(allowed.begin(), allowed.end(), keys[i]) == allowed.end()) {
            // Fails on the value rather than the map, so the message carries the line of the
            // offending member.
            values[i].Fail("unknown key \"" + keys[i] + "\"");
        }
    }
}

void Data::Fail(std::string_view problem) const {
    // Data built in code may have no file; it is then reported as "?".
    throw AssetError((file ? *file : std::string("?")) + ":" + std::to_string(line) + ": " + std::string(problem));
}
