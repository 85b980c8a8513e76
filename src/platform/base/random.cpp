#include "platform/base/random.h"

namespace strivane {

int Random::Range(int low, int high) {
    if (high <= low) {
        return low;
    }
    // With 64 bits to a range of at most 32, the remainder's bias is below one in four billion.
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(Get().Next() % span));
}

float Random::Between(float low, float high) {
    const float unit = static_cast<float>(Get().Next() >> 40) * 0x1p-24f;
    return low + (high - low) * unit;
}

std::uint64_t Random::Next() {
    _state += 0x9E3779B97F4A7C15;
    return Scramble(_state);
}

std::uint64_t Scramble(std::uint64_t value) {
    // The SplitMix64 finaliser.
    value = (value ^ value >> 30) * 0xBF58476D1CE4E5B9;
    value = (value ^ value >> 27) * 0x94D049BB133111EB;
    return value ^ value >> 31;
}

} // namespace strivane
