#pragma once

#include "actions/action.h"

namespace Actions {

/// Lets the By-actions add up: whatever else changed the property since the last write is carried into the start.
template <class Value>
struct Stacking {
    void Begin(Value current) { start = previous = current; }

    /// The value to write; set `previous` to what the node then holds.
    Value Next(Value current, Value offset) {
        start += current - previous;
        return start + offset;
    }

    Value start{0};
    Value previous{0};
};

}  // namespace Actions
