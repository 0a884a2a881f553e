#pragma once

#include <string>

#include "content/config_packs.h"

class LoadingMark;

/// The road from a place or a tile to a pack's pictures: the pack's picture table is fetched first when it is not in
/// memory, through the opener's loading mark, which tries again every second; then the opener's key goes on the
/// screen history and the pack screen opens.
namespace Road {

/// How the opener logs the table's arrival: the world map also says how long it took.
enum class TableTiming { Untimed, Timed };

void OpenPictureSet(const ConfigPacksPtr& pack, const std::string& key, LoadingMark& mark,
                    TableTiming timing = TableTiming::Untimed);

}  // namespace Road
