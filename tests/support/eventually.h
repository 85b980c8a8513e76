#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace strivane::test {

/// Asks until the condition holds, for what another thread or process brings about. The limit only ends a test that
/// has failed, and is far beyond what a loaded machine needs.
[[nodiscard]] inline bool Eventually(const std::function<bool()>& condition) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > limit) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

} // namespace strivane::test
