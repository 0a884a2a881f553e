#pragma once

#include <cstdint>
#include <string>

namespace Http {

/// What a `Request` is a handle to: the outcome so far of fetching something.
class Transfer {
public:
    virtual ~Transfer() = default;

    /// Moves it on by `seconds` of the game's clock. True when it is over.
    virtual bool Advance(double seconds) = 0;

    bool done = false;
    int status = 0;
    std::int64_t bytesReceived = 0;
    std::string error;
    std::string body;
};

}  // namespace Http
