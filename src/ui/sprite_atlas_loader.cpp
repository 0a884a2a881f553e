/*
 * Loads sprite atlases by lower-case name through one cache, shared by direct calls to LoadAtlas
 * and the engine's requests, which reach it through the handler registered in OnBecomeInstance.
 */
#include "ui/sprite_atlas_loader.h"

#include <map>

#include "engine/per_run.h"
#include "platform/unicode.h"

namespace {

PerRun<std::map<std::string, SpriteAtlasPtr>> dictLoadedAtlas;  // By lower-case name.

}  // namespace

SpriteAtlasPtr SpriteAtlasLoader::LoadAtlas(const std::string& name) {
    const std::string key = Unicode::ToLower(name);
    if (const auto found = dictLoadedAtlas->find(key); found != dictLoadedAtlas->end()) return found->second;
    SpriteAtlasPtr atlas = SpriteAtlas::Load(key);
    if (atlas) (*dictLoadedAtlas)[key] = atlas;
    return atlas;
}

void SpriteAtlasLoader::OnBecomeInstance() {
    SpriteAtlas::AddRequestHandler(this, OnRequestAtlas);
}

void SpriteAtlasLoader::OnRequestAtlas(const std::string& atlasName, const SpriteAtlas::Deliver& deliver) {
    // The folder is part of the cache key: a request for "Blocks" is kept as "atlas/blocks", so
    // direct callers must name the folder too.
    deliver(LoadAtlas("atlas/" + atlasName));
}
