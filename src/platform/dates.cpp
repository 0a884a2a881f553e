#include "platform/dates.h"

#include <unicode/dtptngen.h>
#include <unicode/smpdtfmt.h>

#include <map>
#include <memory>
#include <stdexcept>

namespace Dates {
namespace {

/// `skeleton` names the fields; the culture gives their order and what stands between them.
std::unique_ptr<icu::DateFormat> MakeFormat(const std::string& culture, const char* skeleton) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale = icu::Locale::forLanguageTag(culture, status);
    const std::unique_ptr<icu::DateTimePatternGenerator> patterns(
        icu::DateTimePatternGenerator::createInstance(locale, status));
    icu::UnicodeString pattern = patterns ? patterns->getBestPattern(skeleton, status) : "";
    // A month's name that stands alone is written with L. Few fonts have the narrow no-break space.
    pattern.findAndReplace("MMMM", "MMM").findAndReplace("LLLL", "LLL").findAndReplace(u"\u202F", " ");
    auto format = std::make_unique<icu::SimpleDateFormat>(pattern, locale, status);
    if (U_FAILURE(status)) throw std::runtime_error("No date formats for the culture " + culture);
    format->setTimeZone(*icu::TimeZone::getGMT());
    return format;
}

std::string Format(std::chrono::year_month_day date, std::string_view culture, const char* skeleton) {
    // Making a format is slow, and a calendar asks for the same one for every day.
    thread_local std::map<std::pair<std::string, std::string>, std::unique_ptr<icu::DateFormat>> formats;
    auto& format = formats[{std::string(culture), skeleton}];
    if (!format) format = MakeFormat(std::string(culture), skeleton);

    const std::chrono::duration<UDate, std::milli> time = std::chrono::sys_days(date).time_since_epoch();
    icu::UnicodeString formatted;
    std::string text;
    return format->format(time.count(), formatted).toUTF8String(text);
}

}  // namespace

std::string FormatShort(std::chrono::year_month_day date, std::string_view culture) {
    return Format(date, culture, "yMd");
}

std::string FormatYearMonth(std::chrono::year_month_day date, std::string_view culture) {
    return Format(date, culture, "yMMMM");
}

}  // namespace Dates
