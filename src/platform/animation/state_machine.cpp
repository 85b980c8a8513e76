/*
 * Reads animation documents into state machines whose parts refer to one another by index.
 * StateMachine::Load fetches the document, reads it as a whole machine if it has states and as a
 * lone clip otherwise, numbers the joints and caches the result. A machine is read from parameters
 * to states to transitions, because the later steps look up names that the earlier ones declared.
 * Joints are numbered last, once all the clips are there.
 */
#include "platform/animation/state_machine.h"

#include "platform/data/read_data.h"
#include "platform/data/resources.h"

#include <fmt/core.h>

#include <algorithm>
#include <sstream>

namespace strivane {
namespace {

constexpr std::string_view kFolder = "animations";

struct WrittenMachine {
    DataNode parameters;
    DataNode states;
    std::vector<DataNode> transitions;
    float fade = 0.15f;

    STRIVANE_FIELDS(WrittenMachine, parameters, states, transitions, fade)
};

struct WrittenState {
    // A clip written in place, the name of an animation document, or a list of these.
    DataNode clip;
    DataNode pickBy;
    DataNode speed;
    DataNode speedBy;
    bool final = false;

    STRIVANE_FIELDS(WrittenState, clip, pickBy, speed, speedBy, final)
};

struct WrittenTransition {
    DataNode from;
    DataNode to;
    DataNode on;
    // Empty when not written, which tells an explicit fade of 0 from the machine's usual one.
    std::optional<float> fade;

    STRIVANE_FIELDS(WrittenTransition, from, to, on, fade)
};

template <class Named>
std::optional<std::size_t> IndexOf(const std::vector<Named>& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &Named::name);
    return found != items.end() ? std::optional<std::size_t>(found - items.begin()) : std::nullopt;
}

// Like IndexOf, but a missing name fails at the node that mentions it, so the error points to the
// place in the data.
template <class Named>
std::size_t Require(const std::vector<Named>& items, std::string_view name, const DataNode& where) {
    const auto index = IndexOf(items, name);
    if (!index) {
        where.Fail(fmt::format("'{}' is not declared", name));
    }
    return *index;
}

/// One value may be written without its brackets.
std::vector<DataNode> OneOrMore(const DataNode& node) {
    // A null node goes through AsList rather than being wrapped, so it does not count as one item.
    return node.IsList() || node.IsNull() ? node.AsList() : std::vector{node};
}

const DataNode& DocumentNamed(const DataNode& name) {
    // Checked first, so that a wrong name fails at the node that holds it.
    if (!Resources::Get().Exists(fmt::format("{}/{}.yaml", kFolder, name.AsText()))) {
        name.Fail(fmt::format("there is no animation '{}'", name.AsText()));
    }
    return Resources::Get().Document(kFolder, name.AsText());
}

// The machine's parameters must be complete by now, for pickBy and speedBy are turned into indexes
// into them.
StateMachine::State ReadState(const std::string& name, const DataNode& node, const StateMachine& machine) {
    const auto written = ReadAs<WrittenState>(node);
    StateMachine::State state{.name = name, .isFinal = written.final};
    for (const DataNode& clip : OneOrMore(written.clip)) {
        // A map is the clip itself. Anything else is taken as a name, and the root of that
        // document is read as a clip.
        state.variants.push_back({Clip::Read(clip.IsMap() ? clip : DocumentNamed(clip))});
    }
    if (state.variants.empty()) {
        node.Fail("a state needs a clip");
    }
    if (!written.pickBy.IsNull()) {
        state.pickedBy = Require(machine.parameters, written.pickBy.AsText(), written.pickBy);
    }
    if (!written.speedBy.IsNull()) {
        state.pacedBy = Require(machine.parameters, written.speedBy.AsText(), written.speedBy);
    }
    if (!written.speed.IsNull()) {
        const auto range = ReadAs<Vec2>(written.speed);
        // Zero is allowed at either end of the range.
        if (range.x < 0 || range.y < 0) {
            written.speed.Fail("a clip cannot play backward");
        }
        state.slowest = range.x;
        state.fastest = range.y;
    }
    return state;
}

// Turns a short text into a test of one parameter. 'Speed > 0.5' splits into 'Speed', '>' and
// '0.5', and becomes Above with a threshold of 0.5.
StateMachine::Condition ReadCondition(const DataNode& node, const StateMachine& machine) {
    using Test = StateMachine::Condition::Test;
    constexpr float kHalf = 0.5f;
    std::istringstream words(node.AsText());
    std::string first;
    std::string second;
    std::string third;
    // The third part takes the rest of the line. When the words run out, the stream fails and the
    // strings not yet reached stay empty, which the checks below rely on.
    std::getline(words >> first >> second >> std::ws, third);
    if (second.empty()) {
        // Halfway between 0 and 1, the values of a bool, so a bare name passes when it is set.
        // 'ended' is matched before the parameters are searched, so a parameter of that name
        // cannot be tested by its name alone.
        return first == "ended" ? StateMachine::Condition{Test::Ended}
                                : StateMachine::Condition{Test::Above, Require(machine.parameters, first, node), kHalf};
    }
    // The third part has to be empty, so that 'not > 2' still compares a parameter called 'not'.
    if (first == "not" && third.empty()) {
        return {Test::Below, Require(machine.parameters, second, node), kHalf};
    }
    if (second != ">" && second != "<") {
        node.Fail("expected 'Name', 'not Name', 'Name > N', 'Name < N' or 'ended'");
    }
    // The number gets the place of the whole condition, for an error in reading it.
    return {second == ">" ? Test::Above : Test::Below, Require(machine.parameters, first, node),
            ReadAs<float>(DataNode::Scalar(third, node.Where()))};
}

// All the states must have been read, because a transition may name a state that is written after
// another one leading to it.
StateMachine::Transition ReadTransition(const DataNode& node, const StateMachine& machine, float usualFade) {
    const auto written = ReadAs<WrittenTransition>(node);
    StateMachine::Transition transition{.to = Require(machine.states, written.to.AsText(), node.At("to")),
                                        .fade = written.fade.value_or(usualFade)};
    for (const DataNode& state : OneOrMore(written.from)) {
        transition.from.push_back(Require(machine.states, state.AsText(), state));
    }
    for (const DataNode& condition : OneOrMore(node.At("on"))) {
        transition.conditions.push_back(ReadCondition(condition, machine));
    }
    return transition;
}

// Gathers the joints of all clips into one list and gives each variant a table from that list to
// its own tracks. A clip with hip and knee, then one with knee and arm, make the joints hip, knee,
// arm and the tables (0, 1, none) and (none, 0, 1).
void IndexJoints(StateMachine& machine) {
    for (StateMachine::State& state : machine.states) {
        for (StateMachine::Variant& variant : state.variants) {
            for (std::size_t i = 0; i < variant.clip.tracks.size(); ++i) {
                const Clip::Track& track = variant.clip.tracks[i];
                const std::size_t joint = IndexOf(machine.joints, track.joint).value_or(machine.joints.size());
                if (joint == machine.joints.size()) {
                    machine.joints.push_back({track.joint});
                }
                // One track that calls the joint optional makes it so for the whole machine.
                machine.joints[joint].optional |= track.optional;
                variant.trackOfJoint.resize(machine.joints.size());
                variant.trackOfJoint[joint] = i;
            }
        }
    }
    // The list may have grown after a variant's table was filled. Lengthening every table with
    // empty entries makes each joint index valid in all of them.
    for (StateMachine::State& state : machine.states) {
        for (StateMachine::Variant& variant : state.variants) {
            variant.trackOfJoint.resize(machine.joints.size());
        }
    }
}

StateMachine ReadMachine(const DataNode& node) {
    const auto written = ReadAs<WrittenMachine>(node);
    StateMachine machine;
    for (const auto& [name, kind] : written.parameters.AsMap()) {
        machine.parameters.push_back({name, ReadAs<StateMachine::ParameterKind>(kind)});
    }
    for (const auto& [name, state] : written.states.AsMap()) {
        // The order matters, since the first state is the one to start in.
        machine.states.push_back(ReadState(name, state, machine));
    }
    if (machine.states.empty()) {
        node.Fail("a state machine needs a state");
    }
    for (const DataNode& transition : written.transitions) {
        machine.transitions.push_back(ReadTransition(transition, machine, written.fade));
    }
    return machine;
}

// The state takes the animation's name, so FindState knows it by that. Everything else keeps its
// default: no parameters, no transitions, and a speed of 1.
StateMachine ReadLoneClip(const std::string& name, const DataNode& node) {
    StateMachine machine;
    StateMachine::State& state = machine.states.emplace_back();
    state.name = name;
    state.variants.emplace_back().clip = Clip::Read(node);
    return machine;
}

} // namespace

std::shared_ptr<const StateMachine> StateMachine::Load(const DataNode& name) {
    return Resources::Get().Cached<const StateMachine>(name.AsText(), [&] {
        const DataNode& node = DocumentNamed(name);
        StateMachine machine = node.Find("states") != nullptr ? ReadMachine(node) : ReadLoneClip(name.AsText(), node);
        // Must happen before the machine is shared as const, as it fills the joints and the
        // variants' tables.
        IndexJoints(machine);
        return std::make_shared<const StateMachine>(std::move(machine));
    });
}

// A name that the machine lacks gives nullopt here, not the error that Require raises while
// reading.
std::optional<std::size_t> StateMachine::FindParameter(std::string_view name) const {
    return IndexOf(parameters, name);
}

std::optional<std::size_t> StateMachine::FindState(std::string_view name) const {
    return IndexOf(states, name);
}

} // namespace strivane
