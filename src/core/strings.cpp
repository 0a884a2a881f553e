/*
 * Cuts text at a separator, replaces one substring by another and reads decimal integers. Both
 * integer readers run the same template, so they differ just in the range of values that they
 * accept.
 */
#include "core/strings.h"

#include <charconv>

namespace Strings {

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            pieces.emplace_back(text.substr(start));
            return pieces;
        }
        // "a,,b," cut at "," gives "a", "", "b" and "", and an empty text gives one empty piece.
        pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // An empty `from` would be found at `start` without moving it on, and the loop below would not
    // end.
    if (from.empty()) return std::string(text);
    std::string result;
    result.reserve(text.size());
    std::size_t start = 0;
    // The search goes on after the match in `text`, so what `to` puts in is not searched again:
    // "aaa" with "aa" replaced by "b" gives "ba".
    for (std::size_t found; (found = text.find(from, start)) != std::string_view::npos; start = found + from.size()) {
        result.append(text.substr(start, found - start)).append(to);
    }
    result.append(text.substr(start));
    return result;
}

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

template <class Integer>
std::optional<Integer> Parse(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    const bool plus = !text.empty() && text.front() == '+';
    if (plus) text.remove_prefix(1);
    // `std::from_chars` reads a minus but no plus, hence the plus taken off above. Without this
    // test "+-5" would then pass as -5.
    if (text.empty() || (plus && (text.front() == '+' || text.front() == '-'))) return std::nullopt;
    Integer value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The test of `end` turns down "12x", where the number stops before the text does.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return Parse<std::int64_t>(text);
}

}  // namespace Strings
