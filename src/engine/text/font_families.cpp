#include "engine/text/font_families.h"

#include <yaml-cpp/yaml.h>

#include <set>

#include "engine/faults.h"

namespace {

[[noreturn]] void Fail(std::string_view file, const YAML::Node& node, std::string_view problem) {
    throw AssetError(std::string(file) + ":" + std::to_string(node.Mark().line + 1) + ": " + std::string(problem));
}

void AllowOnly(std::string_view file, const YAML::Node& node, const std::set<std::string>& keys) {
    if (!node.IsMap()) Fail(file, node, "expected a map");
    for (const auto& member : node) {
        const auto key = member.first.as<std::string>();
        if (!keys.contains(key)) Fail(file, member.first, "unknown key \"" + key + "\"");
    }
}

FaceSource ReadFace(std::string_view file, const YAML::Node& name, const YAML::Node& family, const char* key) {
    const YAML::Node node = family[key];
    if (!node) Fail(file, name, std::string("the family lacks its ") + key + " face");
    AllowOnly(file, node, {"file", "index"});
    FaceSource face;
    if (!node["file"] || !node["file"].IsScalar()) Fail(file, node, "a face needs a file");
    face.file = node["file"].as<std::string>();
    if (const YAML::Node index = node["index"]) {
        try {
            face.index = index.as<int>();
        } catch (const YAML::Exception&) {
            Fail(file, index, "the index of a face is a whole number");
        }
        if (face.index < 0) Fail(file, index, "the index of a face is a whole number");
    }
    return face;
}

}  // namespace

std::map<std::string, FamilySource> ParseFontFamilies(const std::string& yaml, std::string_view file) {
    YAML::Node root;
    try {
        root = YAML::Load(yaml);
    } catch (const YAML::ParserException& error) {
        throw AssetError(std::string(file) + ":" + std::to_string(error.mark.line + 1) + ": " + error.msg);
    }
    if (!root.IsMap()) throw AssetError(std::string(file) + ": expected a map of font families");

    std::map<std::string, FamilySource> families;
    for (const auto& member : root) {
        const YAML::Node& family = member.second;
        AllowOnly(file, family, {"bold", "extra-bold", "fallback"});
        const YAML::Node& name = member.first;
        families[name.as<std::string>()] = {ReadFace(file, name, family, "bold"),
                                            ReadFace(file, name, family, "extra-bold"),
                                            ReadFace(file, name, family, "fallback")};
    }
    return families;
}
