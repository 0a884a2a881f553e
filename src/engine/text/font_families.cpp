/*
 * Turns the parsed font list into a map from family name to its three faces. All three are
 * required of each family; only a face's `index` may be left out, which then stays 0.
 */
#include "engine/text/font_families.h"

namespace {

FaceSource ReadFace(const Data& data) {
    data.AllowOnly({"file", "index"});
    FaceSource face{data.At("file").Text()};
    if (const Data* index = data.Find("index")) {
        face.index = index->Integer();
        if (face.index < 0) index->Fail("the index of a face counts from 0");
    }
    return face;
}

}  // namespace

std::map<std::string, FamilySource> ParseFontFamilies(const Data& list) {
    if (!list.IsMap()) list.Fail("a map of font families is needed here");
    std::map<std::string, FamilySource> families;
    for (std::size_t i = 0; i < list.keys.size(); ++i) {
        const Data& family = list.values[i];
        family.AllowOnly({"bold", "extra-bold", "fallback"});
        // Keys and values are parallel lists, matched by position. A name that came twice would
        // keep its later entry.
        families[list.keys[i]] = {ReadFace(family.At("bold")), ReadFace(family.At("extra-bold")),
                                  ReadFace(family.At("fallback"))};
    }
    return families;
}
