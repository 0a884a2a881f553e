/*
 * Holds the current step and the running total, both written by `Advance` alone.
 */
#include "engine/frame_time.h"

#include "engine/per_run.h"

namespace {

PerRun<float> now;
PerRun<float> delta;

}  // namespace

float Time::Now() {
    return *now;
}

float Time::Delta() {
    return *delta;
}

void Time::Advance(float seconds) {
    *delta = seconds;
    *now += seconds;
}
