#pragma once

/// The one pending autosave of a game. A request made while one is pending changes nothing, neither earlier nor later,
/// so a lock shortly after a drop leaves the drop's deadline in force. Times are seconds of the app's clock.
class AutosaveDeadline {
public:
    /// Refused once the picture is solved.
    void Request(float now, float delay, bool photoDone) {
        if (now < nextSaveTime || photoDone) return;
        nextSaveTime = now + delay;
    }

    /// True on the first frame past the deadline; the caller saves, which clears it.
    bool Due(float now, bool photoDone) const { return nextSaveTime > 0 && now > nextSaveTime && !photoDone; }

    void Clear() { nextSaveTime = -1; }
    bool Pending() const { return nextSaveTime >= 0; }

private:
    float nextSaveTime = -1;
};
