#pragma once

#include <map>
#include <string>

#include "engine/scene/data.h"

/// A face of a font file of the package; `index` picks one face of a collection.
struct FaceSource {
    std::string file;
    int index = 0;

    auto operator<=>(const FaceSource&) const = default;  // NOLINT(modernize-use-nullptr): the checker misreads it.
};

/// What "scenes/fonts.yaml" says of one family.
struct FamilySource {
    FaceSource bold;
    FaceSource extraBold;
    FaceSource fallback;
};

/// The families of a font list by name. Throws `AssetError` naming the file and line.
std::map<std::string, FamilySource> ParseFontFamilies(const Data& list);
