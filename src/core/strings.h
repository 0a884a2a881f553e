#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Taking texts apart.
namespace Strings {

/// The pieces between the separators, empty ones included.
std::vector<std::string> Split(std::string_view text, char separator);

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// A decimal integer, with an optional sign and spaces around it; nothing for any other text or one out of range.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);

}  // namespace Strings
