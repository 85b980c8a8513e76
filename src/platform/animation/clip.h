#pragma once

#include "platform/animation/curve.h"

namespace strivane {

/// How a joint differs from its rest pose.
struct JointPose {
    Vec3 position;
    Quat rotation;
    Vec3 scale{1};
};

/// Keyframes of named joints, from "animations/<name>.yaml" (docs/content.md). Its time runs from 0 to 1.
struct Clip {
    struct Track {
        JointPose At(float time) const;

        std::string joint;
        Curve position{Vec3(0)};
        Curve rotation{Vec3(0)};
        Curve scale{Vec3(1)};
        /// How far it runs ahead of the clip.
        float shift = 0;
        /// Whether left and right are swapped.
        bool mirror = false;
        /// Whether some models lack the joint.
        bool optional = false;
    };

    struct Event {
        float time = 0;
        std::string name;
    };

    /// Throws a DataError.
    static Clip Read(const DataNode& node);

    float seconds = 1;
    bool loops = false;
    std::vector<Track> tracks;
    std::vector<Event> events;
};

} // namespace strivane
