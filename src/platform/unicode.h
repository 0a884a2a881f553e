#pragma once

#include <string>
#include <string_view>
#include <vector>

/// What Unicode has to say about UTF-8 text. Malformed bytes count as replacement characters.
namespace Unicode {

std::u32string Decode(std::string_view text);

/// The indexes into `text` before which a new line may begin, ascending; the last one is its length.
std::vector<int> LineBreaks(std::u32string_view text);

}  // namespace Unicode
