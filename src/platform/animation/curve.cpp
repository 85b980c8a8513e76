/*
 * Builds a curve from written keys and samples it. The constructor reads the keys, closes a loop
 * and only then works out the slopes, since those of a loop depend on the closing key. At looks
 * for the keys on either side of a time and blends them as the easing says, and holds the nearest
 * key's value where there is a key on one side only.
 */
#include "platform/animation/curve.h"

#include "platform/data/read_data.h"

#include <algorithm>

namespace strivane {
namespace {

/// The slope at a key between two stretches: level at a turning point, and never steep enough to overshoot.
Vec3 SlopeBetween(const Vec3& before, const Vec3& after) {
    Vec3 slope;
    for (int axis = 0; axis < 3; ++axis) {
        // The product is positive only if both slopes have the same sign, which also keeps the
        // divisor below from being zero.
        if (before[axis] * after[axis] > 0) {
            // The harmonic mean leans toward the gentler side: slopes of 1 and 3 give 6 / 4 = 1.5,
            // not 2.
            slope[axis] = 2 * before[axis] * after[axis] / (before[axis] + after[axis]);
        }
    }
    return slope;
}

} // namespace

Curve::Curve(const DataNode& node, Easing easing, bool loops) : _easing(easing) {
    ReadKeys(node, loops);
    if (loops) {
        CloseLoop();
    }
    FindSlopes(loops);
}

void Curve::ReadKeys(const DataNode& node, bool loops) {
    if (node.IsMap()) {
        for (const auto& [text, value] : node.AsMap()) {
            const auto time = ReadAs<float>(DataNode::Scalar(text, value.Where()));
            // Two keys at the same time would make a stretch of no length, by which FindSlopes and
            // At would divide.
            if (time < 0 || time > 1 || (!_keys.empty() && time <= _keys.back().time)) {
                value.Fail("the times of keys rise from 0 to 1");
            }
            _keys.push_back({time, ReadAs<Vec3>(value), {}});
        }
    } else if (node.IsList() && node.AsList().size() > 1 && node.AsList().front().IsList()) {
        // A loop has one stretch more, the way back to its first key. Four values lie at 0, 0.25,
        // 0.5 and 0.75 in a loop, but at 0, 1/3, 2/3 and 1 otherwise.
        const auto stretches = static_cast<float>(node.AsList().size() - (loops ? 0 : 1));
        for (const DataNode& value : node.AsList()) {
            _keys.push_back({static_cast<float>(_keys.size()) / stretches, ReadAs<Vec3>(value), {}});
        }
    } else {
        _keys.push_back({0, ReadAs<Vec3>(node), {}});
    }
    if (_keys.empty()) {
        node.Fail("a curve needs a key");
    }
}

void Curve::CloseLoop() {
    // Keys at 0.2 and 0.7 get a third at 1.2, with the value of the first. Keys that already reach
    // from 0 to 1 are left alone. A lone key gets its copy too, so FindSlopes has at least one
    // stretch to work with in a loop.
    if (_keys.back().time < _keys.front().time + 1) {
        _keys.push_back({_keys.front().time + 1, _keys.front().value, {}});
    }
}

void Curve::FindSlopes(bool loops) {
    const auto stretch = [&](std::size_t i) {
        return (_keys[i + 1].value - _keys[i].value) / (_keys[i + 1].time - _keys[i].time);
    };
    for (std::size_t i = 1; i + 1 < _keys.size(); ++i) {
        _keys[i].slope = SlopeBetween(stretch(i - 1), stretch(i));
    }
    if (loops) {
        // Both ends stand for the same moment of the loop, so they share the slope between the
        // last stretch and the first, and the motion passes the seam without a kink.
        _keys.front().slope = _keys.back().slope = SlopeBetween(stretch(_keys.size() - 2), stretch(0));
    }
}

Vec3 Curve::At(float time) const {
    // What comes before a loop's first key is the end of the way back to it.
    if (time < _keys.front().time && _keys.back().time > 1) {
        time += 1;
    }
    // The first key later than the time, so a time right on a key belongs to the stretch after it.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (next == _keys.begin()) {
        return next->value;
    }
    const Key& last = *(next - 1);
    if (next == _keys.end() || _easing == Easing::Step) {
        return last.value;
    }
    const float span = next->time - last.time;
    const float t = (time - last.time) / span;
    if (_easing == Easing::Linear) {
        return Lerp(last.value, next->value, t);
    }
    // A cubic Hermite curve: the first part eases between the values, the second bends it to the
    // slopes and vanishes at both keys. Slopes are per unit of time, hence the span: slopes of 1
    // and 0 over a span of 0.4 add 0.5 * 0.25 * 0.4 = 0.05 halfway.
    return Lerp(last.value, next->value, t * t * (3 - 2 * t)) +
           (last.slope * (1 - t) - next->slope * t) * (t * (1 - t) * span);
}

} // namespace strivane
