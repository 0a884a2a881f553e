#pragma once

#include <string>

#include "engine/render/sprite_atlas.h"
#include "engine/scene/singleton.h"

/// Answers the engine's requests for sprite atlases from the folder "atlas", and keeps each atlas it loads, so that
/// every sprite of one shares one texture.
class SpriteAtlasLoader : public Singleton<SpriteAtlasLoader> {
public:
    /// The package's atlas of that name, in any letter case, loaded once; null when there is none, and then not
    /// remembered, so that a later call tries again.
    static SpriteAtlasPtr LoadAtlas(const std::string& name);

private:
    void OnBecomeInstance() override;
    static void OnRequestAtlas(const std::string& atlasName, const SpriteAtlas::Deliver& deliver);
};
