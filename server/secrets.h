// Chance that nobody can predict, and the handling of tokens.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

std::string RandomHex(size_t bytes);
/// From 0 to `bound` - 1.
int RandomBelow(int bound);

std::string Sha256Hex(std::string_view text);
/// Takes the same time wherever the two differ.
bool SameSecret(std::string_view a, std::string_view b);
