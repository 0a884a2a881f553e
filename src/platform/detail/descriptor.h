/*
 * Ties a file descriptor to a scope: the destructor closes it, and move construction leaves -1
 * behind, so one owner closes it.
 */
#pragma once

#include <unistd.h>

#include <utility>

/// Owns a file descriptor; a negative one is none.
class Descriptor {
public:
    explicit Descriptor(int number) : number(number) {}
    Descriptor(Descriptor&& other) noexcept : number(std::exchange(other.number, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        // The old descriptor goes to `other` and stays open until that is destroyed.
        std::swap(number, other.number);
        return *this;
    }
    ~Descriptor() {
        if (number >= 0) close(number);
    }

    int Get() const { return number; }
    explicit operator bool() const { return number >= 0; }

private:
    int number;
};
