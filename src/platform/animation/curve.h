#pragma once

#include "platform/base/math.h"
#include "platform/data/data_node.h"
#include "wire/describe.h"

namespace strivane {

/// How a curve gets from key to key. A smooth one never overshoots a key.
enum class Easing { Smooth, Linear, Step };
STRIVANE_ENUM(Easing, Smooth, Linear, Step)

/// Three numbers that change over a clip, whose time runs from 0 to 1.
class Curve {
public:
    /// One that stays at a value.
    explicit Curve(const Vec3& value) : _keys{{0, value, {}}} {}
    /// Reads one value, a list of evenly spaced ones, or a map from times to values. Throws a DataError.
    Curve(const DataNode& node, Easing easing, bool loops);

    Vec3 At(float time) const;

private:
    struct Key {
        float time = 0;
        Vec3 value;
        Vec3 slope;
    };

    void ReadKeys(const DataNode& node, bool loops);
    void CloseLoop();
    void FindSlopes(bool loops);

    std::vector<Key> _keys;
    Easing _easing = Easing::Smooth;
};

} // namespace strivane
