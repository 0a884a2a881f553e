/*
 * Composes the preset boards of the guided moves from partial rows and columns, and hands out one
 * shared table that is built on the first call.
 */
#include "blockpuzzle/tutorial_steps.h"

namespace {

using Cells = std::vector<ShapeCatalogue::Offset>;

Cells Row(int y, std::initializer_list<int> xs) {
    Cells cells;
    for (const int x : xs) cells.push_back({x, y});
    return cells;
}

Cells Column(int x, std::initializer_list<int> ys) {
    Cells cells;
    for (const int y : ys) cells.push_back({x, y});
    return cells;
}

// Repeated cells are kept, so parts that cross must leave out the shared cells themselves.
Cells Join(std::initializer_list<Cells> parts) {
    Cells cells;
    for (const Cells& part : parts) cells.insert(cells.end(), part.begin(), part.end());
    return cells;
}

}  // namespace

const std::array<TutorialStep, 3>& TutorialSteps() {
    // In the first step row 4 lacks x = 2 and row 3 lacks x = 2, 3 and 4; a piece at (2, 3) has to
    // fill those four cells.
    static const std::array<TutorialStep, 3> steps{{
        {Join({Row(4, {0, 1, 3, 4, 5, 6, 7}), Row(3, {0, 1, 5, 6, 7})}), 6, 33, {2, 3}},
        {Join({Column(3, {0, 1, 2, 3, 5, 6, 7}), Column(4, {0, 1, 5, 6, 7})}), 5, 28, {3, 2}},
        {Join({Row(3, {0, 1, 2, 5, 6, 7}), Row(4, {0, 1, 2, 5, 6, 7}), Column(3, {0, 1, 2, 5, 6, 7}),
               Column(4, {0, 1, 2, 5, 6, 7})}),
         2,
         2,
         {3, 3}},
    }};
    return steps;
}
