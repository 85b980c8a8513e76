#pragma once

#include "platform/base/service.h"

#include <cstdint>

namespace strivane {

/// The game's one source of chance. The same seed gives the same numbers on every machine. Not for secrets, and not
/// for what is only drawn (particles): a run must go the same way with drawing and without.
class Random : public Service<Random> {
public:
    explicit Random(std::uint64_t seed) : _state(seed) {}

    /// Uniform in [low, high); `low` when the range is empty.
    static int Range(int low, int high);
    /// Uniform in [low, high).
    static float Between(float low, float high);

private:
    std::uint64_t Next();

    std::uint64_t _state;
};

/// Scrambles a number, for variety that depends on nothing but that number.
std::uint64_t Scramble(std::uint64_t value);

} // namespace strivane
