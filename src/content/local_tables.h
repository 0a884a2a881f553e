#pragma once

/// The tables that the game ships with, for a screen that opens before the title screen's chain has read them (a
/// screenshot, a benchmark, a test that starts there): the cached copy of the content server's, else the package's.
/// Each does nothing when its table is in memory already.
namespace LocalTables {

void EnsurePacks();
void EnsureLevels();

}  // namespace LocalTables
