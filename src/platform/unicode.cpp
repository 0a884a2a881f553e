/*
 * Wraps ICU behind standard strings. Text passes through one of two forms: UTF-32, where one
 * element is one character, for mapping, trimming and line breaks, and ICU's UTF-16 for lengths,
 * prefixes and encoding back to UTF-8. Nothing here depends on the system's language.
 */
#include "platform/unicode.h"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace Unicode {
namespace {

icu::UnicodeString ToUtf16(std::string_view text) {
    return icu::UnicodeString::fromUTF8({text.data(), static_cast<int>(text.size())});
}

icu::UnicodeString ToUtf16(std::u32string_view text) {
    // The cast relies on `char32_t` and `UChar32` both being 32 bits wide.
    return icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(text.data()), static_cast<int>(text.size()));
}

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string bytes;
    text.toUTF8String(bytes);
    return bytes;
}

/// Character by character, so that no language's special rules apply and the length stays.
std::string MapCharacters(std::string_view text, UChar32 (*map)(UChar32)) {
    std::u32string characters = Decode(text);
    for (char32_t& character : characters) character = map(character);
    return Encode(characters);
}

// A break iterator holds the text and position it is working on, so each thread gets its own. It
// is made once per thread and reused, and the root locale gives the same breaks on every system.
icu::BreakIterator& LineBreaker() {
    thread_local const std::unique_ptr<icu::BreakIterator> breaker = [] {
        UErrorCode status = U_ZERO_ERROR;
        icu::BreakIterator* made = icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), status);
        if (!made) throw std::runtime_error(std::string("No line-breaking rules: ") + u_errorName(status));
        return std::unique_ptr<icu::BreakIterator>(made);
    }();
    return *breaker;
}

}  // namespace

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    // A character takes at least one byte, so this is always room enough.
    characters.reserve(text.size());
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const int length = static_cast<int>(text.size());
    for (int index = 0; index < length;) {
        UChar32 character;
        // The macro moves `index` past what it read, which is why the loop has no step of its own.
        // A malformed sequence yields U+FFFD.
        U8_NEXT_OR_FFFD(bytes, index, length, character);
        characters.push_back(character);
    }
    return characters;
}

std::string Encode(std::u32string_view text) {
    return ToUtf8(ToUtf16(text));
}

std::vector<int> LineBreaks(std::u32string_view text) {
    // Without this the loop would find no boundary after the first, and the result would lack its
    // closing length.
    if (text.empty()) return {0};
    const icu::UnicodeString units = ToUtf16(text);
    icu::BreakIterator& breaker = LineBreaker();
    // The breaker refers to `units` without copying it, so `units` must stay unchanged until the
    // loop ends.
    breaker.setText(units);
    std::vector<int> breaks;
    int characters = 0;
    for (int from = breaker.first(), to; (to = breaker.next()) != icu::BreakIterator::DONE; from = to) {
        // ICU's positions count UTF-16 units, but callers index characters, and one beyond U+FFFF
        // takes two units. Counting piece by piece converts them: "a b" gives 2 and 3.
        characters += units.countChar32(from, to - from);
        breaks.push_back(characters);
    }
    return breaks;
}

int Utf16Length(std::string_view text) {
    return ToUtf16(text).length();
}

std::string Utf16Prefix(std::string_view text, int units) {
    icu::UnicodeString prefix = ToUtf16(text);
    // A cut inside a surrogate pair moves back to the pair's start, so one emoji cut to 1 unit
    // leaves an empty text. A negative limit counts as 0.
    if (units < prefix.length()) prefix.truncate(prefix.getChar32Start(std::max(units, 0)));
    return ToUtf8(prefix);
}

std::string ToLower(std::string_view text) {
    return MapCharacters(text, u_tolower);
}

// One character maps to one character, so "ß" stays as it is and does not become "SS".
std::string ToUpper(std::string_view text) {
    return MapCharacters(text, u_toupper);
}

std::string Trim(std::string_view text) {
    const std::u32string characters = Decode(text);
    std::u32string_view kept = characters;
    while (!kept.empty() && u_isUWhiteSpace(kept.front())) kept.remove_prefix(1);
    while (!kept.empty() && u_isUWhiteSpace(kept.back())) kept.remove_suffix(1);
    return Encode(kept);
}

}  // namespace Unicode
