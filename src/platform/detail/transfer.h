#pragma once

#include <cstdint>
#include <string>

namespace Http {

/// What a `Request` is a handle to: the outcome so far of fetching something.
class Transfer {
public:
    virtual ~Transfer() = default;

    /// Moves it on by `seconds` of the game's clock, and takes in what has arrived in the background unless told not
    /// to `look`. True when it is over.
    virtual bool Advance(double seconds, bool look) = 0;

    bool done = false;
    int status = 0;
    std::int64_t bytesReceived = 0;
    std::string error;
    std::string body;
};

}  // namespace Http
