#pragma once

#include "raster.h"

/// The sea as layers of paper that deepen away from the land, which is where `land` is opaque.
Raster PaintSea(const Raster& land);
