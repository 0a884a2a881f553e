// The picture that a player shares for coins: four snapshots around the game's name.
#pragma once

#include <vector>

#include "sheet.h"

void DrawShareImage(Sheet& sheet, const std::vector<Photo>& snapshots);
