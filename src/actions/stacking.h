#pragma once

namespace Actions {

/// Lets the By-actions add up: whatever else changed the property since this action last wrote it (another action,
/// a finger dragging the node) is carried into the start, so that the action adds its own delta on top.
template <class Value>
class Stacking {
public:
    void Begin(Value current) { start = previous = current; }

    /// The start moved along by what changed behind this action's back.
    Value Start(Value current) {
        start += current - previous;
        return start;
    }

    /// What the node holds after the write, which may be a rounding off what was written.
    void Wrote(Value readBack) { previous = readBack; }

private:
    Value start{0};
    Value previous{0};
};

/// From `start` toward `target` by the progress `t`. A finished action lands on `target` itself, not on a rounding
/// off it; an eased progress may lie outside 0 to 1 and then overshoots.
template <class Value>
Value Lerp(Value start, Value target, float t) {
    return t == 1 ? target : start + (target - start) * t;
}

}  // namespace Actions
