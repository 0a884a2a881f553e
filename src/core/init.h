#pragma once

#include <optional>
#include <string>

#include "engine/render/sprite_atlas.h"
#include "engine/scene/singleton.h"

/// The folder of the sprite atlases for a device with that much memory: the sharp ones only where there is room.
std::string AtlasRootFor(int memoryMegabytes);

/// Brings the game into a usable state. It stands first in the title scene, so that the texts and the saved data are
/// there when the other components start.
class Init : public Singleton<Init> {
public:
    const std::string& AtlasRoot() const { return atlasRoot; }

private:
    void Start() override;

    void requestSpriteAtlas(const std::string& tag, const SpriteAtlas::Deliver& callback) const;
    static void ProcGDPR();
    static void OnConsentInfoUpdated(const std::optional<std::string>& error);

    std::string atlasRoot;
};
