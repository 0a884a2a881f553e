#pragma once

#include <utility>
#include <vector>

#include "platform/random.h"

/// Puts a list into a uniformly random order, with the game's random source.
template <class T>
void ShuffleList(std::vector<T>& list) {
    for (int i = static_cast<int>(list.size()) - 1; i > 0; --i) {
        std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(Random::Range(0, i + 1))]);
    }
}
