/*
 * Turns the written form of one animation clip into tracks of curves and a list of events, and
 * samples a track at a moment. Clip::Read takes the clip's own fields first and then its joints
 * one after another, so that a track can copy one that is already in the clip. Malformed data ends
 * the reading through Fail, at the node concerned.
 */
#include "platform/animation/clip.h"

#include "platform/data/read_data.h"

#include <algorithm>

namespace strivane {
namespace {

struct WrittenClip {
    float length = 1;
    bool loop = false;
    DataNode joints;
    std::map<float, std::string> events;

    STRIVANE_FIELDS(WrittenClip, length, loop, joints, events)
};

struct WrittenTrack {
    DataNode position;
    DataNode rotation;
    DataNode scale;
    Easing ease = Easing::Smooth;
    std::string like;
    float shift = 0;
    bool mirror = false;
    bool optional = false;

    STRIVANE_FIELDS(WrittenTrack, position, rotation, scale, ease, like, shift, mirror, optional)
};

Clip::Track ReadTrack(const std::string& joint, const DataNode& node, const Clip& clip) {
    const auto written = ReadAs<WrittenTrack>(node);
    Clip::Track track;
    if (!written.like.empty()) {
        const auto model = std::ranges::find(clip.tracks, written.like, &Clip::Track::joint);
        if (model == clip.tracks.end()) {
            node.Fail("no joint '" + written.like + "' comes before this one");
        }
        track = *model;
    }
    track.joint = joint;
    // These build on what the model brought: a shift of 0.5 on a copy of a track shifted by 0.25
    // gives 0.75. Mirroring a mirrored model turns it back, and optional cannot be taken away
    // again.
    track.shift += written.shift;
    track.mirror ^= written.mirror;
    track.optional |= written.optional;
    // A curve that is not written keeps the model's keys, along with the model's easing, or the
    // default value if there is no model. The ease given here reaches only the keys written here.
    const auto read = [&](const DataNode& keys, Curve& curve) {
        if (!keys.IsNull()) {
            curve = Curve(keys, written.ease, clip.loops);
        }
    };
    read(written.position, track.position);
    read(written.rotation, track.rotation);
    read(written.scale, track.scale);
    return track;
}

} // namespace

JointPose Clip::Track::At(float time) const {
    // A mirror across x = 0 flips the x of a position but the y and z angles of a rotation: (10,
    // 20, 30) * (-1, 1, 1) * -1 gives (10, -20, -30).
    const Vec3 side = mirror ? Vec3(-1, 1, 1) : Vec3(1);
    return {position.At(time) * side, FromEuler(rotation.At(time) * side * side.x), scale.At(time)};
}

Clip Clip::Read(const DataNode& node) {
    const auto written = ReadAs<WrittenClip>(node);
    if (written.length <= 0) {
        node.At("length").Fail("a clip must last some time");
    }
    // Set before any track is read, because ReadTrack passes clip.loops to the curves.
    Clip clip{.seconds = written.length, .loops = written.loop};
    for (const auto& [joint, track] : written.joints.AsMap()) {
        clip.tracks.push_back(ReadTrack(joint, track, clip));
    }
    // The map is sorted by time, so the events come out in rising order.
    for (const auto& [time, name] : written.events) {
        if (time < 0 || time > 1) {
            node.At("events").Fail("the time of an event lies between 0 and 1");
        }
        clip.events.push_back({time, name});
    }
    return clip;
}

} // namespace strivane
