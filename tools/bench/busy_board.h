// The largest board as the benchmarks play it.
#pragma once

#include <string>

#include "jigsaw/board_geometry.h"

/// Pieces that lie together, and how many of them.
inline constexpr int GROUPED = 800;

/// A saved 30x30 board with every piece out of the tray: the first 800 pieces lie together a little off their homes, so
/// that the resume joins them into one group, and the others lie alone in the corners where none fits.
std::string BusyBoardText(const BoardGeometry& geometry);
