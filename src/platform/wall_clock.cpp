/*
 * Gives the time of day from one `Clock` service. In an unattended run it starts at a chosen
 * moment and moves only by the seconds handed to `Poll`, so it stands still between frames;
 * otherwise it follows the system's clock. `Set` shifts either kind through an offset and leaves
 * the system's own time alone.
 */
#include "platform/wall_clock.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <optional>

#include "platform/detail/environment.h"

namespace {

constexpr std::int64_t MILLISECONDS_PER_SECOND = 1000;

std::int64_t SystemMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

/// Where the stepped clock of an unattended run starts.
std::int64_t SteppedStart() {
    const std::optional<std::int64_t>& start = Environment::Get().clockStart;
    return start ? *start * MILLISECONDS_PER_SECOND : SystemMilliseconds();
}

class Clock : public SoleService<Clock> {
public:
    void Poll(double seconds) override { steppedSeconds += seconds; }

    std::int64_t Now() const {
        // Rounds the running sum, not each step: 60 frames of 1/60 s make 1000 ms, where steps
        // rounded to 17 ms would make 1020.
        return offset + (stepped ? std::llround(steppedSeconds * MILLISECONDS_PER_SECOND) : SystemMilliseconds());
    }

    // Adds the gap to the wanted time: if `Now` is 5000 and 8000 is wanted, the offset grows by
    // 3000, and the clock runs on from there.
    void Set(std::int64_t milliseconds) { offset += milliseconds - Now(); }

private:
    // Must stay declared before `offset`, whose initializer reads it.
    const bool stepped = Environment::Get().unattended;
    double steppedSeconds = 0;
    std::int64_t offset = stepped ? SteppedStart() : 0;
};

}  // namespace

std::unique_ptr<Service> StartWallClock() {
    return std::make_unique<Clock>();
}

namespace WallClock {

std::int64_t UnixSeconds() {
    return UnixMilliseconds() / MILLISECONDS_PER_SECOND;
}

std::int64_t UnixMilliseconds() {
    return Clock::Get().Now();
}

std::int64_t LocalMilliseconds() {
    const std::time_t now = UnixSeconds();
    std::tm local{};
    // `localtime_r` need not look at the time zone setting itself, so it is refreshed first.
    tzset();
    localtime_r(&now, &local);
    // `tm_gmtoff` is in seconds east of UTC, daylight saving included: one hour ahead adds 3600000
    // ms.
    return UnixMilliseconds() + local.tm_gmtoff * MILLISECONDS_PER_SECOND;
}

void Set(std::int64_t unixSeconds) {
    Clock::Get().Set(unixSeconds * MILLISECONDS_PER_SECOND);
}

}  // namespace WallClock
