#pragma once

#include "platform/base/math.h"
#include "wire/match.h"

#include <span>
#include <tuple>

// How the typed arguments of remote calls and of streamed state become wire values, and come back checked.

namespace strivane {

template <class T>
concept NetworkValue = std::same_as<T, bool> || std::same_as<T, int> || std::same_as<T, float> ||
                       std::same_as<T, std::string> || std::same_as<T, Vec3>;

/// No time, speed or distance of a game comes near this; sums and products of what stays below it are finite.
inline constexpr float kLargestNetworkFloat = 1e6f;

/// False for what is not finite, too.
inline bool IsSound(float value) {
    return value >= -kLargestNetworkFloat && value <= kLargestNetworkFloat;
}
inline bool IsSound(const wire::match::Vector& vector) {
    return IsSound(vector[0]) && IsSound(vector[1]) && IsSound(vector[2]);
}

inline wire::match::Vector ToWire(const Vec3& vector) {
    return {vector.x, vector.y, vector.z};
}
template <NetworkValue T>
const T& ToWire(const T& value) {
    return value;
}
inline Vec3 FromWire(const wire::match::Vector& vector) {
    return {vector[0], vector[1], vector[2]};
}

/// Fills the parameters of a receiver from what a player sent.
class ArgumentReader {
public:
    ArgumentReader(std::span<const wire::match::Value> values, const wire::match::RoomPlayer& sender)
        : _values(values), _sender(sender) {}

    /// False when the values are too few, of other types, or not sound.
    template <class... Ts>
    bool ReadAll(std::tuple<Ts...>& arguments) {
        return std::apply([&](Ts&... each) { return (Read(each) && ...); }, arguments);
    }

    bool IsSpent() const { return _values.empty(); }

private:
    bool Read(bool& value) { return Next(value); }
    bool Read(int& value) { return Next(value); }
    bool Read(std::string& value) { return Next(value); }
    bool Read(float& value) { return Next(value) && IsSound(value); }
    bool Read(Vec3& value) {
        wire::match::Vector vector{};
        const bool read = Next(vector) && IsSound(vector);
        value = FromWire(vector);
        return read;
    }
    bool Read(wire::match::RoomPlayer& sender) {
        sender = _sender;
        return true;
    }

    template <class T>
    bool Next(T& value) {
        const T* next = _values.empty() ? nullptr : std::get_if<T>(&_values.front());
        if (next != nullptr) {
            value = *next;
            _values = _values.subspan(1);
        }
        return next != nullptr;
    }

    std::span<const wire::match::Value> _values;
    const wire::match::RoomPlayer& _sender;
};

} // namespace strivane
