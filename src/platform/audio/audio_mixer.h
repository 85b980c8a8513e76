#pragma once

#include "platform/base/service.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace strivane {

class DataNode;

/// One of the mixer's groups, by its name in data. The default is the group that the mixer's table names as such.
struct MixerGroup {
    std::optional<std::size_t> index;

    /// Throws a DataError when there is no such group.
    static MixerGroup FromData(const DataNode& node);
};

/// The tree of groups that every sound passes through, from tables/Mixer.yaml. A group may expose a level, which the
/// game sets in decibels: 0, as each starts, leaves the sound as it is.
class AudioMixer : public Service<AudioMixer> {
public:
    /// This level and any below it is true silence.
    static constexpr float kSilent = -80;
    static constexpr float kLoudest = 20;

    /// Throws a DataError over a mistake in the table.
    AudioMixer();

    /// The level that multiplies a sound by this factor; kSilent for 0 and less.
    static float Decibels(float factor);

    /// Clamped to kSilent..kLoudest. The table must expose a level of this name.
    void SetLevel(std::string_view exposed, float decibels);
    float Level(std::string_view exposed) const;

    /// The factor by which a group and all those above it multiply a sound.
    float Gain(MixerGroup group) const;

private:
    friend struct MixerGroup;

    struct Group {
        std::string name;
        std::string exposed;
        std::optional<std::size_t> parent;
        float trim = 0;
        float level = 0;
    };

    std::size_t Named(const DataNode& name) const;
    std::size_t Exposing(std::string_view exposed) const;

    std::vector<Group> _groups;
    std::size_t _default = 0;
};

} // namespace strivane
