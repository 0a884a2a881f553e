// Chance that nobody can predict, and the handling of tokens.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

std::string RandomHex(size_t bytes);
/// From 0 to `bound` - 1: from the system's source, or from the sequence of a seed set below.
int RandomBelow(int bound);
/// For a scripted player that must play the same game again from its seed: the prizes come in the same order.
void SeedDraws(unsigned seed);

std::string Sha256Hex(std::string_view text);
/// Takes the same time wherever the two differ.
bool SameSecret(std::string_view a, std::string_view b);
