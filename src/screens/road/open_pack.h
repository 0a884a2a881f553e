#pragma once

#include <string>

#include "content/config_packs.h"
#include "engine/routines/routine.h"
#include "engine/scene/ref.h"

class SceneNode;

/// The road from a place or a tile to a pack's pictures: the pack's picture table is fetched first when it is not in
/// memory, under `overlay`, with a new try every second; then the opener's key goes on the screen history and the pack
/// screen opens.
namespace Road {

inline constexpr float TABLE_RETRY_SECONDS = 1;

/// Run it on the opener's component, so that it ends with the opener.
Routine OpenPictureSet(ConfigPacksPtr pack, std::string key, Ref<SceneNode> overlay);

}  // namespace Road
