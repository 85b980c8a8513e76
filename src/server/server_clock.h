#pragma once

#include "wire/date_time.h"

#include <cstdint>

namespace strivane::server {

/// The time that the games are told, and that tickets, challenges and leagues go by.
struct ServerClock {
    std::chrono::seconds ahead{0};

    DateTime Now() const { return SystemDateTime() + ahead; }
    /// A moment as the database keeps it.
    std::int64_t Stamp(std::chrono::seconds fromNow = {}) const { return (Now() + fromNow).time_since_epoch().count(); }
};

} // namespace strivane::server
