#pragma once

#include <chrono>
#include <vector>

class Driver;

/// What one frame of the game costs, split where the game's work ends and the driver's begins.
struct FrameCost {
    double wholeMs = 0;
    double workMs = 0;
    /// The same work in processor time of the main thread: what a crowded machine's scheduler does not move.
    double workCpuMs = 0;
    int drawCalls = 0;
};

/// Draws each frame of the engine itself, so that the driver's share (its vertex work and rasterising of the draw
/// calls) can be timed apart from the game's.
class TimedDrawing {
public:
    explicit TimedDrawing(Driver& driver);

    FrameCost Frame();

private:
    Driver& driver;
    double driverMs = 0;
    double driverCpuMs = 0;
    int drawCalls = 0;
};

using BenchClock = std::chrono::steady_clock;

inline double Ms(BenchClock::time_point from, BenchClock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

/// Processor time of the calling thread.
double ThreadCpuMs();

/// The value below which `share` of the values lie; 0 for none.
double Percentile(std::vector<double> values, double share);
