#include "engine/text/font.h"

#include <map>
#include <utility>

#include "engine/faults.h"
#include "engine/text/font_face.h"
#include "engine/text/font_families.h"
#include "platform/files.h"

namespace {

constexpr const char* FAMILIES_FILE = "scenes/fonts.yaml";

std::shared_ptr<const Files::MappedFile> MapPackageFile(std::string_view name) {
    try {
        return Files::Map(Files::Join(Files::PackageDir(), name));
    } catch (const FileError& error) {
        throw AssetError(error.what());
    }
}

const std::map<std::string, FamilySource>& Families() {
    static const auto families = ParseFontFamilies(Data::Load(FAMILIES_FILE));
    return families;
}

const FamilySource& Family(const std::string& name) {
    const auto found = Families().find(name);
    if (found == Families().end()) throw AssetError(std::string("No font family \"") + name + "\" in " + FAMILIES_FILE);
    return found->second;
}

/// Faces are opened once and kept, as is each file, which the faces of a collection share. A file is mapped, not read:
/// a face reads little of it, and the pages that it does not read take no memory.
FontFace& Open(const FaceSource& source) {
    static std::map<FaceSource, std::unique_ptr<FontFace>> faces;
    static std::map<std::string, std::shared_ptr<const Files::MappedFile>> files;
    auto& face = faces[source];
    if (!face) {
        auto& bytes = files[source.file];
        if (!bytes) bytes = MapPackageFile(source.file);
        face = std::make_unique<FontFace>(bytes, source.index, source.file + "#" + std::to_string(source.index));
    }
    return *face;
}

}  // namespace

std::vector<std::string_view> EnumNames(FontWeight) {
    return {"bold", "extra-bold"};
}

std::shared_ptr<Font> Font::Load(const std::string& name) {
    static std::map<std::string, FontPtr> loaded;
    auto& font = loaded[name];
    if (!font) {
        Family(name);
        font = std::make_shared<Font>(name);
    }
    return font;
}

FontFace& Font::MainFace(FontWeight weight) const {
    const FamilySource& family = Family(name);
    return Open(weight == FontWeight::ExtraBold ? family.extraBold : family.bold);
}

FontFace& Font::FallbackFace() const {
    return Open(Family(name).fallback);
}
