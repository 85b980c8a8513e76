#pragma once

#include <algorithm>
#include <chrono>

namespace strivane::server {

/// Allows a steady number of events a second, and a burst after a quiet time.
class RateLimit {
public:
    RateLimit(double perSecond, double burst) : _perSecond(perSecond), _burst(burst), _allowance(burst) {}

    /// Counts one event, unless it is one too many.
    bool Admit() {
        const auto now = std::chrono::steady_clock::now();
        _allowance = std::min(_burst, _allowance + std::chrono::duration<double>(now - _last).count() * _perSecond);
        _last = now;
        if (_allowance < 1) {
            return false;
        }
        --_allowance;
        return true;
    }

private:
    double _perSecond;
    double _burst;
    double _allowance;
    std::chrono::steady_clock::time_point _last = std::chrono::steady_clock::now();
};

} // namespace strivane::server
