#pragma once

#include <array>
#include <vector>

#include "blockpuzzle/shape_catalogue.h"

/// The three guided moves of a first visit: a prepared board and one piece that completes two lines of it (rows,
/// then columns, then both).
struct TutorialStep {
    std::vector<ShapeCatalogue::Offset> presetCells;
    int spriteIdx = 0;  ///< Of the preset blocks and the piece.
    int shapeIdx = 0;
    ShapeCatalogue::Offset target;  ///< Where the piece's bottom-left corner completes the lines.
};

const std::array<TutorialStep, 3>& TutorialSteps();
