/*
 * Splits a duration once, in the constructor, into hours, minutes and seconds, from which the text
 * forms are then put together.
 */
#include "core/widgets/time_left.h"

#include <fmt/core.h>

namespace strivane {

TimeLeft::TimeLeft(std::chrono::seconds left) {
    // A negative duration counts as zero. Hours do not wrap at 24: 93909 seconds give 26, 5 and 9.
    const std::chrono::hh_mm_ss split(std::max(left, std::chrono::seconds::zero()));
    hours = split.hours().count();
    minutes = static_cast<int>(split.minutes().count());
    seconds = static_cast<int>(split.seconds().count());
}

std::string TimeLeft::HoursMinutesSeconds() const {
    return fmt::format("{}H:{}M:{}S", hours, minutes, seconds);
}

std::string TimeLeft::HoursMinutes() const {
    return fmt::format("{}H:{}M", hours, minutes);
}

std::string TimeLeft::HoursOrMinutes() const {
    // Minutes are dropped, not rounded: 1 hour 59 minutes gives "1H".
    return hours > 0 ? fmt::format("{}H", hours) : fmt::format("{}M", minutes);
}

std::string TimeLeft::DaysHours() const {
    constexpr int kHoursPerDay = 24;
    return fmt::format("{}d {}h", hours / kHoursPerDay, hours % kHoursPerDay);
}

std::string TimeLeft::DaysHoursMinutes() const {
    return fmt::format("{} {}m", DaysHours(), minutes);
}

} // namespace strivane
