#pragma once

#include <cstdint>

/// Numbers that are never handed out twice in a process, so that two things and two states of one thing never share
/// a version.
std::uint64_t NextVersion();
