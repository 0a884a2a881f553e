/*
 * Reads scene values into fields and finds the nodes that values name. The ReadField overloads
 * take the value from Data and leave errors to it; vectors also accept a single number for all
 * their parts. Colours go through ReadVec4, which takes four numbers or words: a hex code or
 * palette name, followed by changes to it. FieldSource::Resolve searches near the node first and
 * then, through FindTopLevel, the whole stage.
 */
#include "engine/scene/field_types.h"

#include <sstream>

#include "engine/scene/node_copier.h"
#include "engine/scene/stage.h"

namespace {

/// "#RRGGBB" or "#RRGGBBAA".
std::optional<Vec4> ParseHex(const std::string& text) {
    // The "#" and two digits for each of three or four channels.
    if (text.size() != 7 && text.size() != 9) return std::nullopt;
    // Without an alpha pair the colour is opaque.
    Vec4 color{0, 0, 0, 1};
    for (std::size_t i = 1, channel = 0; i < text.size(); i += 2, ++channel) {
        unsigned value = 0;
        for (std::size_t j = i; j < i + 2; ++j) {
            const char c = text[j];
            const int digit = c >= '0' && c <= '9'   ? c - '0'
                              : c >= 'a' && c <= 'f' ? c - 'a' + 10
                              : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                     : -1;
            if (digit < 0) return std::nullopt;
            // "80" gives 8 * 16 + 0 = 128, which becomes about 0.502.
            value = value * 16 + static_cast<unsigned>(digit);
        }
        color[static_cast<int>(channel)] = static_cast<float>(value) / 255.0f;
    }
    return color;
}

const Data* Palette() {
    return Data::Load("scenes/styles.yaml").Find("palette");
}

Vec4 NamedColor(const Data& where, const std::string& name) {
    // Hex is tried first, so it needs no palette. A palette entry must itself be hex and cannot
    // name another entry.
    if (auto hex = ParseHex(name)) return *hex;
    if (const Data* palette = Palette()) {
        if (const Data* entry = palette->Find(name)) {
            if (auto hex = ParseHex(entry->Text())) return *hex;
            entry->Fail("\"" + entry->Text() + "\" is no colour");
        }
    }
    where.Fail("\"" + name + "\" is no colour of the palette");
}

float Percent(const Data& where, const std::string& word) {
    try {
        std::size_t used = 0;
        const float value = std::stof(word, &used);
        // stof stops quietly at what it cannot read, so `used` has to show that nothing but a "%"
        // is left. "40" and "40%" both give 0.4, while "40x" fails. A word with no number makes
        // stof throw and ends in the same message.
        if (used == word.size() || (used + 1 == word.size() && word.back() == '%')) return value / 100.0f;
    } catch (const std::exception&) {
    }
    where.Fail("\"" + word + "\" is no share in per cent");
}

// Direct children of both trees come first, so a top-level node wins over a deeper one of the same
// name. Within each pass Holding is searched before Root.
SceneNode* FindTopLevel(std::string_view name) {
    Stage& stage = Stage::Current();
    for (SceneNode* top : {&stage.Holding(), &stage.Root()}) {
        for (SceneNode* node : top->Children()) {
            if (node->Name() == name) return node;
        }
    }
    for (SceneNode* top : {&stage.Holding(), &stage.Root()}) {
        if (SceneNode* found = top->Find(name)) return found;
    }
    return nullptr;
}

}  // namespace

SceneNode& FieldSource::Resolve() const {
    const std::string& path = data.Text();
    SceneNode* found = nullptr;
    if (path == ".") {
        found = &node;
    } else if (path == "..") {
        // Null at the top of a tree, which fails below.
        found = node.Parent();
    } else {
        if (!path.starts_with('/')) {
            // Each step up searches a wider subtree, so the match closest to the node is taken.
            for (SceneNode* above = &node; above && !found; above = above->Parent()) found = above->Find(path);
        }
        if (!found) {
            // A top-level node by name, and then what lies below it.
            const std::string rest = path.starts_with('/') ? path.substr(1) : path;
            const auto slash = rest.find('/');
            // For "/a/b" the rest is "a/b": "a" is looked up here and "b" below it. Without a
            // slash substr takes the whole text.
            found = FindTopLevel(rest.substr(0, slash));
            if (found && slash != std::string::npos) found = found->Find(rest.substr(slash + 1));
        }
    }
    if (!found) data.Fail("no node \"" + path + "\" is in reach of \"" + node.Name() + "\"");
    return *found;
}

Object* FollowCopy(const NodeCopier& copier, Object* original) {
    return copier.Follow(original);
}

void ReadField(const FieldSource& source, bool& field) {
    field = source.data.Flag();
}

void ReadField(const FieldSource& source, int& field) {
    field = source.data.Integer();
}

void ReadField(const FieldSource& source, float& field) {
    field = source.data.Number();
}

void ReadField(const FieldSource& source, std::string& field) {
    field = source.data.Text();
}

void ReadField(const FieldSource& source, Vec2& field) {
    const auto items = source.data.Items();
    if (items.size() == 1) {
        field = Vec2(items[0]->Number());
    } else if (items.size() == 2) {
        field = {items[0]->Number(), items[1]->Number()};
    } else {
        source.data.Fail("two numbers are needed here");
    }
}

void ReadField(const FieldSource& source, Vec3& field) {
    const auto items = source.data.Items();
    if (items.size() == 1) {
        field = Vec3(items[0]->Number());
    } else if (items.size() == 3) {
        field = {items[0]->Number(), items[1]->Number(), items[2]->Number()};
    } else {
        source.data.Fail("three numbers are needed here");
    }
}

void ReadField(const FieldSource& source, Vec4& field) {
    field = ReadVec4(source.data);
}

Vec4 ReadVec4(const Data& data) {
    // Numbers in a list are used as they stand, not divided by 255.
    if (data.IsList()) {
        const auto items = data.Items();
        if (items.size() != 4) data.Fail("four numbers are needed here");
        return {items[0]->Number(), items[1]->Number(), items[2]->Number(), items[3]->Number()};
    }
    std::istringstream words(data.Text());
    std::string word;
    words >> word;
    Vec4 color = NamedColor(data, word);
    // Changes apply from left to right. "#000000 light 20% 50%" moves each channel a fifth of the
    // way to white, giving 0.2, and then halves the alpha to 0.5.
    while (words >> word) {
        if (word == "dark" || word == "light") {
            std::string amount;
            if (!(words >> amount)) data.Fail("\"" + word + "\" needs a share in per cent");
            // "dark" mixes towards the colour "shadow", so the palette must have it where that
            // word is used.
            const Vec4 other = word == "dark" ? NamedColor(data, "shadow") : Vec4(1);
            const float share = Percent(data, amount);
            // Mixes the colour channels and keeps the alpha: a share of 0 changes nothing, 1 gives
            // the other colour.
            color = Vec4(Vec3(color) + (Vec3(other) - Vec3(color)) * share, color.a);
        } else {
            // Multiplies, so an alpha from the hex code or an earlier share still counts.
            color.a *= Percent(data, word);
        }
    }
    return color;
}
