#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace strivane {

/// A moment in UTC, to the second. Two of them differ by std::chrono::seconds. The default is the start of 1970.
using DateTime = std::chrono::sys_seconds;

/// By this machine's clock. The game's rules go by the server's.
DateTime SystemDateTime();

/// The one form in which moments are stored and sent: "2031-04-09T17:05:00Z". Years are held to 0..9999.
std::string FormatDateTime(DateTime moment);
/// Nothing for any other form, or for a day that the calendar lacks.
std::optional<DateTime> ParseDateTime(std::string_view text);

/// "d.hh:mm:ss", without the days when there are none. A negative span reads as zero.
std::string FormatTimeSpan(std::chrono::seconds span);
/// Reads "[d.]hh:mm[:ss]".
std::optional<std::chrono::seconds> ParseTimeSpan(std::string_view text);

} // namespace strivane
