/*
 * Builds a tree of volume groups from the Mixer table and turns the levels on the way from a group
 * to its root into one factor. The constructor adds the groups in the order of the table and then
 * looks up the default one. Groups are referred to by index, and nothing here removes or reorders
 * them, so an index stays valid.
 */
#include "platform/audio/audio_mixer.h"

#include "platform/base/log.h"
#include "platform/data/read_data.h"
#include "platform/data/resources.h"

#include <algorithm>
#include <cmath>

namespace strivane {
namespace {

struct GroupData {
    std::string name;
    DataNode parent;
    std::string exposed;
    float trim = 0;

    STRIVANE_FIELDS(GroupData, name, parent, exposed, trim)
};

} // namespace

// The mixer must exist already, as the name is looked up in it.
MixerGroup MixerGroup::FromData(const DataNode& node) {
    return {AudioMixer::Get().Named(node)};
}

AudioMixer::AudioMixer() {
    const DataNode& table = Resources::Get().Document("tables", "Mixer");
    for (const GroupData& group : ReadAs<std::vector<GroupData>>(table.At("groups"))) {
        // Only the groups before it can be found, which rules out a ring.
        const auto parent = group.parent.IsNull() ? std::nullopt : std::optional(Named(group.parent));
        _groups.push_back({.name = group.name, .exposed = group.exposed, .parent = parent, .trim = group.trim});
    }
    _default = Named(table.At("default"));
}

float AudioMixer::Decibels(float factor) {
    // A factor of 0.5 gives 20 * log10(0.5), about -6, before the floor applies. Zero and below
    // have no usable logarithm and count as kSilent.
    return factor > 0 ? std::max(20 * std::log10(factor), kSilent) : kSilent;
}

void AudioMixer::SetLevel(std::string_view exposed, float decibels) {
    // A level that is not a number fails the comparison and becomes kSilent.
    _groups[Exposing(exposed)].level = decibels > kSilent ? std::min(decibels, kLoudest) : kSilent;
}

float AudioMixer::Level(std::string_view exposed) const {
    return _groups[Exposing(exposed)].level;
}

float AudioMixer::Gain(MixerGroup group) const {
    float decibels = 0;
    // A group without an index starts at the default one. Each parent has a lower index than its
    // child, so the climb ends.
    for (std::optional index = group.index.value_or(_default); index; index = _groups[*index].parent) {
        const Group& passed = _groups[*index];
        // One silent group makes the gain exactly 0, whatever the others on the way would add.
        if (passed.level <= kSilent) {
            return 0;
        }
        decibels += passed.level + passed.trim;
    }
    // Adding decibels multiplies factors: -6 and -14 make -20, a factor of 0.1.
    return std::pow(10.0f, decibels / 20);
}

std::size_t AudioMixer::Named(const DataNode& name) const {
    const auto found = std::ranges::find(_groups, name.AsText(), &Group::name);
    if (found == _groups.end()) {
        name.Fail(fmt::format("there is no mixer group '{}'", name.AsText()));
    }
    return static_cast<std::size_t>(found - _groups.begin());
}

// There is no data node to blame for an unknown name here, so it panics instead of calling Fail.
std::size_t AudioMixer::Exposing(std::string_view exposed) const {
    const auto found = std::ranges::find(_groups, exposed, &Group::exposed);
    if (found == _groups.end()) {
        Panic(fmt::format("the mixer exposes no level '{}'", exposed));
    }
    return static_cast<std::size_t>(found - _groups.begin());
}

} // namespace strivane
