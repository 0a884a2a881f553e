// The postage stamp that a level earns.
#pragma once

#include "recipe.h"
#include "sheet.h"

void DrawStamp(Sheet& sheet, const Level& level);
