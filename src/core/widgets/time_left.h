#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace strivane {

/// A countdown as the screens show it: never negative, and with whole days counted into the hours.
struct TimeLeft {
    explicit TimeLeft(std::chrono::seconds left);

    /// "26H:5M:9S"
    std::string HoursMinutesSeconds() const;
    /// "26H:5M"
    std::string HoursMinutes() const;
    /// "26H", and under an hour "5M".
    std::string HoursOrMinutes() const;
    /// "1d 2h" and "1d 2h 5m", for the league, which does show days.
    std::string DaysHours() const;
    std::string DaysHoursMinutes() const;

    std::int64_t hours = 0;
    int minutes = 0;
    int seconds = 0;
};

} // namespace strivane
