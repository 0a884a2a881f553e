#include "timed_drawing.h"

#include <algorithm>

#include "driver.h"
#include "engine/render/draw_list.h"
#include "engine/render/painter.h"

TimedDrawing::TimedDrawing(Driver& driver) : driver(driver) {
    Engine& engine = driver.GetGame().GetEngine();
    engine.draw = [this, &engine] {
        DrawList list;
        const Vec2 screen = engine.GetStage().ScreenSize();
        list.Begin({0, 0, screen.x, screen.y});
        for (SceneNode* node : engine.GetStage().TopLevelInDrawOrder()) list.AddTree(*node);
        Painter& painter = Painter::Current();
        painter.Fill(list);
        const auto filled = BenchClock::now();
        Window& window = this->driver.GetGame().GetWindow();
        painter.PaintScreen(list, window.ScreenViewport());
        window.Present();
        painter.Finish();
        driverMs = Ms(filled, BenchClock::now());
        drawCalls = painter.TakeDrawCalls();
    };
}

FrameCost TimedDrawing::Frame() {
    driverMs = 0;
    const auto start = BenchClock::now();
    driver.Step(1, false, false);
    const double whole = Ms(start, BenchClock::now());
    return {whole, whole - driverMs, drawCalls};
}

double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, std::size_t(share * double(values.size())))];
}
