#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The gzip format of RFC 1952.
namespace Gzip {

/// At the best compression level.
std::string Compress(std::string_view bytes);

/// Nothing for damaged data, or for data that unpacks to more than `maxSize` bytes.
std::optional<std::string> Decompress(std::string_view bytes, std::size_t maxSize);

}  // namespace Gzip
