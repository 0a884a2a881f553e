#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The content server, the game server and the event collectors each rotate through a list of addresses after a
/// failure, and keep the index in use under a preference, so that the next run starts there.
namespace GateRotation {

/// The index stored under `key`, or 0 when it lies outside a list of `count` (the stored value is left as it was).
int SavedIndex(std::string_view key, std::size_t count);

/// The next index after `index` in a list of `count`, from the last back to the first; stores it under `key`.
int Next(std::string_view key, int index, std::size_t count);

/// Logs the analytics event of a move to another address.
void ReportSwitch(int index);

}  // namespace GateRotation
