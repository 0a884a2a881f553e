#pragma once

#include "blockpuzzle/cell_mask.h"

/// How ragged a board is, for the protect search: each boundary between a taken and a free cell is an edge; a run of
/// edges of one kind along a line scores 5 for its first and -1 for each further one, so long straight borders cost
/// less than many short ones. The board's own border counts for nothing. Lower is smoother; an empty board is 0.
int EdgeScore(CellMask::Mask taken);
