/*
 * Takes over the engine's drawing with a hook of its own, which fills a draw list from the stage
 * and then clocks the stretch from painting to the painter's finish. `Frame` clocks a whole step
 * of the driver and subtracts what the hook recorded in the members, so the rest is the game's own
 * work.
 */
#include "timed_drawing.h"

#include <time.h>

#include <algorithm>

#include "driver.h"
#include "engine/render/draw_list.h"
#include "engine/render/painter.h"

TimedDrawing::TimedDrawing(Driver& driver) : driver(driver) {
    Engine& engine = driver.GetGame().GetEngine();
    // The hook holds `this`, so the object must stay alive and in place for as long as the engine
    // draws.
    engine.draw = [this, &engine] {
        DrawList list;
        const Vec2 screen = engine.GetStage().ScreenSize();
        list.Begin({0, 0, screen.x, screen.y});
        for (SceneNode* node : engine.GetStage().TopLevelInDrawOrder()) list.AddTree(*node);
        Painter& painter = Painter::Current();
        painter.Fill(list);
        const auto filled = BenchClock::now();
        const double filledCpu = ThreadCpuMs();
        Window& window = this->driver.GetGame().GetWindow();
        painter.PaintScreen(list, window.ScreenViewport());
        window.Present();
        painter.Finish();
        driverMs = Ms(filled, BenchClock::now());
        driverCpuMs = ThreadCpuMs() - filledCpu;
        drawCalls = painter.TakeDrawCalls();
    };
}

FrameCost TimedDrawing::Frame() {
    // Zeroed first, so a step that never reaches the hook does not subtract the frame before.
    driverMs = driverCpuMs = 0;
    const auto start = BenchClock::now();
    const double startCpu = ThreadCpuMs();
    driver.Step(1, false, false);
    const double whole = Ms(start, BenchClock::now());
    const double wholeCpu = ThreadCpuMs() - startCpu;
    return {whole, whole - driverMs, wholeCpu - driverCpuMs, drawCalls};
}

double ThreadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    // Ten values and a share of 0.5 give index 5, the sixth smallest; a share of 1 gives 10, which
    // is held at 9.
    return values[std::min(values.size() - 1, std::size_t(share * double(values.size())))];
}
