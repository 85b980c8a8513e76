/*
 * Converts moments and time spans between chrono types and fixed text forms. A clock time or date
 * is parsed by checking its shape first, then cutting numbers out at fixed positions, then
 * checking their ranges. The two formatters split off whole days and share one routine for the
 * rest, so what they write has a shape that the matching parser accepts.
 */
#include "wire/date_time.h"

#include "wire/numbers.h"

#include <fmt/core.h>

#include <algorithm>

namespace strivane {
namespace {

using namespace std::chrono;

constexpr DateTime kEarliest = sys_days(year(0) / January / 1);
constexpr DateTime kLatest = sys_days(year(10000) / January / 1) - seconds(1);

/// In `shape`, a 0 stands for any digit.
bool HasShape(std::string_view text, std::string_view shape) {
    // Texts of unequal length do not match, so a match also proves that the fixed positions read
    // later exist.
    return std::ranges::equal(text, shape,
                              [](char c, char wanted) { return wanted == '0' ? c >= '0' && c <= '9' : c == wanted; });
}

int NumberAt(std::string_view text, std::size_t start, std::size_t length) {
    return ParseInt(text.substr(start, length)).value_or(0);
}

std::string FormatTimeOfDay(seconds sinceMidnight) {
    const hh_mm_ss time(sinceMidnight);
    return fmt::format("{:02}:{:02}:{:02}", time.hours().count(), time.minutes().count(), time.seconds().count());
}

std::optional<seconds> ParseTimeOfDay(std::string_view text) {
    const bool hasSeconds = HasShape(text, "00:00:00");
    if (!hasSeconds && !HasShape(text, "00:00")) {
        return std::nullopt;
    }
    const hours h(NumberAt(text, 0, 2));
    const minutes m(NumberAt(text, 3, 2));
    const seconds s(hasSeconds ? NumberAt(text, 6, 2) : 0);
    // 24:00 is refused, and so is a leap second such as 23:59:60.
    if (h >= days(1) || m >= hours(1) || s >= minutes(1)) {
        return std::nullopt;
    }
    return h + m + s;
}

} // namespace

DateTime SystemDateTime() {
    return floor<seconds>(system_clock::now());
}

std::string FormatDateTime(DateTime moment) {
    // Beyond these bounds the year would need a sign or a fifth digit, and ParseDateTime would
    // refuse the text.
    moment = std::clamp(moment, kEarliest, kLatest);
    // Rounding down keeps the time of day from going negative before 1970: one second before the
    // epoch is day -1 plus 86399 seconds, which gives 1969-12-31T23:59:59Z.
    const sys_days midnight = floor<days>(moment);
    const year_month_day date(midnight);
    return fmt::format("{:04}-{:02}-{:02}T{}Z", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()), FormatTimeOfDay(moment - midnight));
}

std::optional<DateTime> ParseDateTime(std::string_view text) {
    if (!HasShape(text, "0000-00-00T00:00:00Z")) {
        return std::nullopt;
    }
    const year_month_day date = year(NumberAt(text, 0, 4)) / NumberAt(text, 5, 2) / NumberAt(text, 8, 2);
    const std::optional<seconds> time = ParseTimeOfDay(text.substr(11, 8));
    // The date is held as three separate numbers, so 2031-02-30 stays as written until ok()
    // refuses it. The conversion to days has to come after this check.
    if (!date.ok() || !time) {
        return std::nullopt;
    }
    return sys_days(date) + *time;
}

std::string FormatTimeSpan(seconds span) {
    span = std::max(span, seconds::zero());
    // 93784 seconds are one day and 7384 seconds, written as 1.02:03:04.
    const days whole = floor<days>(span);
    const std::string time = FormatTimeOfDay(span - whole);
    return whole == days::zero() ? time : fmt::format("{}.{}", whole.count(), time);
}

std::optional<seconds> ParseTimeSpan(std::string_view text) {
    const std::size_t point = text.find('.');
    if (point == std::string_view::npos) {
        return ParseTimeOfDay(text);
    }
    const std::optional<int> whole = ParseInt(text.substr(0, point));
    const std::optional<seconds> time = ParseTimeOfDay(text.substr(point + 1));
    // The sign is looked for in the text because an int cannot tell -0 from 0.
    if (!whole || text.starts_with('-') || !time) {
        return std::nullopt;
    }
    return days(*whole) + *time;
}

} // namespace strivane
