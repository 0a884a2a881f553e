#pragma once

#include <string>
#include <string_view>
#include <vector>

/// What Unicode has to say about UTF-8 text. Malformed bytes count as replacement characters.
namespace Unicode {

std::u32string Decode(std::string_view text);

/// The indexes into `text` before which a new line may begin, ascending; the last one is its length.
std::vector<int> LineBreaks(std::u32string_view text);

std::string Encode(std::u32string_view text);

/// The length in UTF-16 code units, which is how the game's limits on texts are counted.
int Utf16Length(std::string_view text);

/// The longest beginning of `text` of at most `units` UTF-16 code units that splits no character.
std::string Utf16Prefix(std::string_view text, int units);

/// The same in every language.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

/// Without the white space, of any script, at both ends.
std::string Trim(std::string_view text);

}  // namespace Unicode
