#pragma once

#include <algorithm>
#include <chrono>
#include <string>
#include <unordered_map>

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

    /// Whether an event would be allowed now. Counts nothing.
    bool WouldAdmit() const {
        const auto since = std::chrono::duration<double>(std::chrono::steady_clock::now() - _last).count();
        return _allowance + since * _perSecond >= 1;
    }

    /// Whether a whole burst would be allowed now, as if it had never been used.
    bool IsRested() const {
        const auto since = std::chrono::duration<double>(std::chrono::steady_clock::now() - _last).count();
        return _allowance + since * _perSecond >= _burst;
    }

private:
    double _perSecond;
    double _burst;
    double _allowance;
    std::chrono::steady_clock::time_point _last = std::chrono::steady_clock::now();
};

/// A RateLimit for each client address, as ClientAddress writes it. Those that have rested are forgotten, so that many
/// addresses cost little.
class AddressRates {
public:
    AddressRates(double perSecond, double burst) : _perSecond(perSecond), _burst(burst) {}

    bool Admit(const std::string& address) {
        if (_rates.size() >= _forgetAt) {
            std::erase_if(_rates, [](const auto& entry) { return entry.second.IsRested(); });
            _forgetAt = std::max(kLeastToForget, 2 * _rates.size());
        }
        return _rates.try_emplace(address, _perSecond, _burst).first->second.Admit();
    }

private:
    static constexpr std::size_t kLeastToForget = 1024;

    double _perSecond;
    double _burst;
    std::unordered_map<std::string, RateLimit> _rates;
    std::size_t _forgetAt = kLeastToForget;
};

} // namespace strivane::server
