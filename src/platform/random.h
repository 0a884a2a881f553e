#pragma once

#include <string>

/// The game's uniform random source. Main thread only.
namespace Random {

/// The same seed gives the same numbers.
void Seed(unsigned seed);

/// From `min` up to but without `maxExclusive`; `min` when that range is empty.
int Range(int min, int maxExclusive);

/// Between the two bounds.
float Range(float min, float max);

}  // namespace Random

/// A new random GUID, lower-case, 8-4-4-4-12. It comes from the system, whatever the seed.
std::string NewGuid();
