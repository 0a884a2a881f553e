#pragma once

/// Keeps every library that is loaded now, the graphics driver among them, loaded until the process ends, so that
/// what it allocated stays reachable through its own variables when the leak check runs. A program that draws calls
/// it while its window is still open: closing the window unloads the driver. Does nothing without the sanitizer.
void HoldLoadedLibraries();

/// Opens a small window offscreen, so that the graphics driver is loaded, holds the loaded libraries and closes it.
/// For a test whose windows come and go.
void HoldGraphicsDriver();

/// Whether memory that nothing points to any longer is left now; the sanitizer prints where it was allocated.
bool LeaksFound();

/// Runs the leak check now, in place of the one at exit, once no thread of the process is still on its way out; a
/// leak ends the program with the sanitizer's report. Does nothing without the sanitizer.
void CheckLeaksOnceThreadsHaveLeft();
