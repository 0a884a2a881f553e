#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

class Platform;

/// What the fuzz targets share: the bytes as text, and a platform for the readers that go through the data folder.
namespace FuzzInput {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// The first byte picks one of `count` readers, and the rest is their input; an empty input picks the first.
inline int Choice(std::string_view& text, int count) {
    if (text.empty()) return 0;
    const int choice = static_cast<unsigned char>(text.front()) % count;
    text.remove_prefix(1);
    return choice;
}

/// Started on first use on a data folder and a package folder of its own, both empty, which goes away when the process
/// ends; it logs errors only.
Platform& SharedPlatform();

}  // namespace FuzzInput
