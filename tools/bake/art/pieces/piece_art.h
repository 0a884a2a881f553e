#pragma once

#include <filesystem>

#include "pieces/cut.h"
#include "raster.h"

/// The cuts of a whole board as light lines with a shadow, to lie over its picture.
Raster GridMask(const Cut& cut);

/// Writes the mask sheets, the grid masks and the shapes' icons into the package's images/ folder.
void BakePieceArt(const std::filesystem::path& package);
