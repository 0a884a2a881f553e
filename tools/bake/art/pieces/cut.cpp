#include "pieces/cut.h"

#include <cmath>
#include <numbers>
#include <random>

namespace {

constexpr int stepsPerCurve = 12;
constexpr double leastTabHeight = 0.9;
// Tabs and sockets alternate as on a chess board; this share of them is turned round, so that pieces differ in kind.
constexpr double turnedShare = 0.25;

// clang-format off
/// A large round knob on a nearly straight side.
constexpr Point normalSide[] = {
    {12, 0}, {26, -3}, {35, -2},    {43, -1}, {44, 4}, {40, 9},    {32, 19}, {39, 28}, {50, 28},
    {61, 28}, {68, 19}, {60, 9},    {56, 4}, {57, -1}, {65, -2},   {74, -3}, {88, 0}, {100, 0}};

/// A broad mushroom between deeply hollowed shoulders.
constexpr Point classicSide[] = {
    {14, -2}, {26, -10}, {37, -10},    {44, -10}, {45, -5}, {40, -1},    {31, 7}, {38, 14.5}, {50, 14.5},
    {62, 14.5}, {69, 7}, {60, -1},     {55, -5}, {56, -10}, {63, -10},   {74, -10}, {86, -2}, {100, 0}};

/// Two fat blobs, one out and one in.
constexpr Point cartoonSide[] = {
    {7, 0}, {12, -4}, {19, -4},          {25, -4}, {26, -1}, {25, 3},    {23, 10}, {29, 14.5}, {37, 14.5},
    {46, 14.5}, {53, 9}, {50, 0},        {47, -9}, {54, -14.5}, {63, -14.5},
    {71, -14.5}, {77, -10}, {75, -3},    {74, 1}, {75, 4}, {81, 4},      {88, 4}, {93, 0}, {100, 0}};

/// A pointed leaf that grows from a swinging stem.
constexpr Point leafSide[] = {
    {10, 4}, {18, -2}, {26, -9},     {32, -14}, {41, -14}, {41, -9},    {41, -6}, {37, -5}, {37, 1},
    {37, 11}, {52, 14}, {68, 14.5},  {70, 4}, {67, -3}, {59, -6},       {53, -8}, {54, -14}, {62, -14},
    {76, -14}, {86, -4}, {100, 0}};

/// A dovetail between straight shoulders.
constexpr Point blockSide[] = {
    {10, 0}, {30, 0}, {37, 0},           {39, 0}, {39.5, 1}, {39, 2.5},    {38, 5.5}, {37, 9}, {36, 12},
    {35.5, 13.5}, {36, 14.5}, {38, 14.5}, {45, 14.5}, {55, 14.5}, {62, 14.5}, {64, 14.5}, {64.5, 13.5}, {64, 12},
    {63, 9}, {62, 5.5}, {61, 2.5},       {60.5, 1}, {61, 0}, {63, 0},      {70, 0}, {90, 0}, {100, 0}};
// clang-format on

constexpr PieceShape shapes[] = {{"normal", 120, normalSide, 0.05, 0.14},
                                 {"classic", 146, classicSide, 0.06, 0.16},
                                 {"cartoon", 146, cartoonSide, 0.04, 0.1},
                                 {"leaf", 146, leafSide, 0.05, 0.1},
                                 {"block", 146, blockSide, 0.1, 0}};

Polyline Flatten(std::span<const Point> curves) {
    Polyline line{{0, 0}};
    for (size_t i = 0; i < curves.size(); i += 3) {
        const Point start = i == 0 ? Point{0, 0} : curves[i - 1];
        for (int step = 1; step <= stepsPerCurve; ++step) {
            const double t = double(step) / stepsPerCurve, s = 1 - t;
            const Point point = s * s * s * start + 3 * s * s * t * curves[i] + 3 * s * t * t * curves[i + 1] +
                                t * t * t * curves[i + 2];
            line.push_back(point / 100.0);
        }
    }
    return line;
}

/// The shape's side with a character of its own, the same for the same place in a sheet.
Polyline VariedSide(const PieceShape& shape, int sheetSide, Axis axis, int line, int cell) {
    std::seed_seq seed{sheetSide, static_cast<int>(axis), line, cell};
    std::minstd_rand engine(seed);
    const auto chance = [&] { return double(engine()) / engine.max(); };
    const bool alternate = (line + cell + static_cast<int>(axis)) % 2 == 0;
    const double direction = alternate != (chance() < turnedShare) ? 1 : -1;
    const double height = direction * std::lerp(leastTabHeight, 1.0, chance());
    const double shift = shape.maxShift * (2 * chance() - 1);
    const double lean = shape.maxLean * (2 * chance() - 1);

    Polyline side = Flatten(shape.side);
    for (Point& point : side) {
        point = {point.x + shift * std::sin(std::numbers::pi * point.x) + lean * point.y, height * point.y};
    }
    return side;
}

}  // namespace

std::span<const PieceShape> PieceShapes() {
    return shapes;
}

Polyline Cut::Side(Axis axis, int line, int cell) const {
    // The sheet's interior repeats across the board, so its last inner line is cut like its first.
    const auto repeated = [&](int index) { return (index - 1) % (sheetSide - 2) + 1; };
    const int sheetCell = cell == 0 ? 0 : cell == boardSide - 1 ? sheetSide - 1 : repeated(cell);
    Polyline side = line == 0 || line == boardSide ? Polyline{{0, 0}, {1, 0}}
                                                   : VariedSide(shape, sheetSide, axis, repeated(line), sheetCell);
    for (Point& point : side) {
        point += Point{cell, line};
        if (axis == Axis::Vertical) point = {point.y, point.x};
    }
    return side;
}

Polyline Cut::Outline(int column, int row) const {
    const Polyline bottom = Side(Axis::Horizontal, row, column), top = Side(Axis::Horizontal, row + 1, column);
    const Polyline left = Side(Axis::Vertical, column, row), right = Side(Axis::Vertical, column + 1, row);
    Polyline outline = bottom;
    outline.insert(outline.end(), right.begin() + 1, right.end());
    outline.insert(outline.end(), top.rbegin() + 1, top.rend());
    outline.insert(outline.end(), left.rbegin() + 1, left.rend());
    for (Point& point : outline) point -= Point{column + 0.5, row + 0.5};
    return outline;
}
