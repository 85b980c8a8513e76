/*
 * Plays state machines on scene objects. Parameters set by the game trigger transitions; each new
 * state becomes a layer on top of the older ones and fades in over them, and the last layer is the
 * current state. Advance() moves time and sends clip events, while Pose() blends the layers and
 * writes the joints as offsets from their rest pose. The runner does each step for all its live
 * animators.
 */
#include "platform/animation/animator.h"

#include "platform/animation/state_machine.h"
#include "platform/base/log.h"
#include "platform/scene/component_registry.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace strivane {
namespace {

JointPose Mix(const JointPose& from, const JointPose& to, float weight) {
    return {Lerp(from.position, to.position, weight), Slerp(from.rotation, to.rotation, weight),
            Lerp(from.scale, to.scale, weight)};
}

JointPose Sample(const StateMachine::Variant& variant, std::size_t joint, double time) {
    // A joint that this variant doesn't move gets the default pose, the same one that Pose()
    // starts from.
    if (!variant.trackOfJoint[joint]) {
        return {};
    }
    const Clip::Track& track = variant.clip.tracks[*variant.trackOfJoint[joint]];
    time += track.shift;
    // Time counts in clip lengths. At 2.75 with a shift of 0.5, a looping clip is sampled at 0.25,
    // while one that doesn't loop holds its end at 1.
    return track.At(static_cast<float>(variant.clip.loops ? time - std::floor(time) : std::clamp(time, 0.0, 1.0)));
}

} // namespace

AnimationAsset AnimationAsset::FromData(const DataNode& node) {
    return {StateMachine::Load(node)};
}

void Animator::SetFloat(std::string_view name, float value) {
    // Unknown names are ignored here and read as 0 in Value(). HasParameter() tells the
    // difference.
    if (const auto index = animation.machine->FindParameter(name)) {
        _values[*index] = value;
    }
}

float Animator::Value(std::string_view name) const {
    const auto index = animation.machine->FindParameter(name);
    return index ? _values[*index] : 0;
}

bool Animator::HasParameter(std::string_view name) const {
    return animation.machine && animation.machine->FindParameter(name);
}

void Animator::Play(std::string_view state, float fadeSeconds) {
    if (const auto index = animation.machine->FindState(state)) {
        Enter(*index, fadeSeconds);
    }
}

const std::string& Animator::StateName() const {
    return animation.machine->states[_layers.back().state].name;
}

void Animator::OnLoaded() {
    // The other methods rely on what is set up here: a machine, one value per parameter and at
    // least one layer.
    if (!animation.machine) {
        throw DataError(GetObject().Path() + ": an Animator needs an animation");
    }
    _values.resize(animation.machine->parameters.size());
    Rewind();
}

void Animator::OnEnabled() {
    // An animator switched off and on again before the runner's next sweep is still listed, and
    // must not be added twice.
    if (!std::exchange(_listed, true)) {
        AnimationRunner::Get()._animators.emplace_back(this);
    }
}

void Animator::OnDisabled() {
    // The next enabling thus starts from the first state. Parameter values are kept.
    Rewind();
}

void Animator::Rewind() {
    Enter(0, 0);
    _layers.back().time = offset;
}

// Without a fade the older layers go at once, and the new one, having nothing beneath it, gets
// full weight. A layer that starts at weight 0 therefore has a positive fade time, by which
// Advance() divides.
void Animator::Enter(std::size_t state, float fadeSeconds) {
    if (fadeSeconds <= 0) {
        _layers.clear();
    }
    _layers.push_back({.state = state, .weight = _layers.empty() ? 1.0f : 0.0f, .fadeSeconds = fadeSeconds});
}

void Animator::FollowTransitions() {
    using Test = StateMachine::Condition::Test;
    const StateMachine& machine = *animation.machine;
    const Layer& current = _layers.back();
    const auto holds = [&](const StateMachine::Condition& condition) {
        if (condition.test == Test::Ended) {
            // Reached after one full run, for looping clips too, as their time keeps growing past
            // 1.
            return current.time >= 1;
        }
        const float value = _values[condition.parameter];
        return condition.test == Test::Above ? value > condition.threshold : value < condition.threshold;
    };
    for (const StateMachine::Transition& transition : machine.transitions) {
        const bool fromAny = transition.from.empty();
        // A transition without source states applies everywhere except in a final state.
        const bool applies = fromAny ? !machine.states[current.state].isFinal
                                     : std::ranges::find(transition.from, current.state) != transition.from.end();
        if (applies && std::ranges::all_of(transition.conditions, holds)) {
            // A transition from anywhere that already holds keeps the later ones from pulling the state away.
            if (!fromAny || transition.to != current.state) {
                Enter(transition.to, transition.fade);
            }
            // The first match wins, so the order in the data is the priority. Leaving the loop
            // also matters because Enter() may reallocate the layers, after which `current` must
            // not be read.
            break;
        }
    }
    // A trigger lasts for one pass, whether or not a transition used it.
    for (std::size_t i = 0; i < _values.size(); ++i) {
        if (machine.parameters[i].kind == StateMachine::ParameterKind::Trigger) {
            _values[i] = 0;
        }
    }
}

void Animator::Advance() {
    FollowTransitions();
    const float delta = Clock::Delta(realTime ? TimeBase::Real : TimeBase::Game);
    // Read after the transitions, so for a state just entered it is that state's own starting
    // time.
    const double since = _layers.back().time;
    for (Layer& layer : _layers) {
        const StateMachine::State& state = animation.machine->states[layer.state];
        if (state.pickedBy && layer.time == 0) {
            const auto count = static_cast<float>(state.variants.size());
            // With three variants, a value of 0.5 gives 1.5 and so variant 1; a value of 1 gives
            // 3, which is clamped to variant 2. The pick holds once the layer's time has left 0.
            layer.variant = static_cast<std::size_t>(std::clamp(_values[*state.pickedBy] * count, 0.0f, count - 1));
        }
        const float pace = Lerp(state.slowest, state.fastest, state.pacedBy ? _values[*state.pacedBy] : 0);
        // Dividing by the clip's length turns seconds into clip lengths: 0.5 seconds at speed and
        // pace 1 add 0.25 to a clip of 2 seconds.
        layer.time += delta * speed * pace / state.variants[layer.variant].clip.seconds;
        if (layer.weight < 1) {
            layer.weight = Clamp01(layer.weight + delta / layer.fadeSeconds);
        }
    }
    // A second layer at full weight hides the one below completely. The bottom layer therefore
    // always has weight 1. Clamp01 makes the exact comparison work.
    while (_layers.size() > 1 && _layers[1].weight == 1) {
        _layers.erase(_layers.begin());
    }
    // A copy, because whoever hears an event may play something else.
    SendEvents(Layer(_layers.back()), since);
}

void Animator::SendEvents(const Layer& layer, double since) {
    const Clip& clip = animation.machine->states[layer.state].variants[layer.variant].clip;
    for (const Clip::Event& event : clip.events) {
        // For a looping clip this is the event's first occurrence at or after `since`: an event at
        // 0.25 with `since` at 2.1 is due at 2.25. The range includes `since` but not the new
        // time, so an event on the border between two frames is sent once.
        const double due = event.time + (clip.loops ? std::ceil(since - event.time) : 0);
        if (due < since || due >= layer.time) {
            continue;
        }
        const auto& components = GetObject().Components();
        // By index, because a handler may add components during the loop.
        for (std::size_t i = 0; i < components.size(); ++i) {
            if (components[i]->IsLive()) {
                components[i]->OnAnimationEvent(event.name);
            }
        }
    }
}

void Animator::Pose() {
    // Bound at the first pose, before the animator has moved anything, so the transforms found
    // then serve as the rest pose.
    if (!std::exchange(_bound, true)) {
        BindJoints();
    }
    for (const BoundJoint& bound : _joints) {
        Object* object = bound.object.Get();
        if (object == nullptr || !object->IsActive()) {
            continue;
        }
        JointPose pose;
        for (const Layer& layer : _layers) {
            const auto& variant = animation.machine->states[layer.state].variants[layer.variant];
            const JointPose sample = Sample(variant, bound.joint, layer.time);
            // The bottom layer replaces the default pose, and each later one is mixed over the
            // result. Smoothstep eases the fade: a weight of 0.25 counts as about 0.16.
            pose = layer.weight < 1 ? Mix(pose, sample, glm::smoothstep(0.0f, 1.0f, layer.weight)) : sample;
        }
        object->SetLocalPosition(bound.restPosition + pose.position);
        object->SetLocalRotation(bound.restRotation * pose.rotation);
        object->SetLocalScale(bound.restScale * pose.scale);
    }
}

void Animator::BindJoints() {
    BindJointsWithin(GetObject());
    const auto& joints = animation.machine->joints;
    for (std::size_t i = 0; i < joints.size(); ++i) {
        // Only joints not marked optional are reported, and a missing one doesn't stop the rest.
        if (!joints[i].optional && std::ranges::find(_joints, i, &BoundJoint::joint) == _joints.end()) {
            LogWarning("{} has no joint '{}' to animate", GetObject().Path(), joints[i].name);
        }
    }
}

void Animator::BindJointsWithin(Object& object) {
    const auto& joints = animation.machine->joints;
    for (std::size_t i = 0; i < joints.size(); ++i) {
        // The name "." means the animator's own object; others match by the end of their path.
        // Several objects may match one joint, and all of them are moved.
        if (&object == &GetObject() ? joints[i].name == "." : object.PathEndsWith(joints[i].name)) {
            _joints.push_back({object, i, object.LocalPosition(), object.LocalRotation(), object.LocalScale()});
        }
    }
    // A child with an Animator of its own can still be moved itself, but what lies below it is
    // left to that animator.
    if (&object == &GetObject() || object.Get<Animator>() == nullptr) {
        for (Object* child : object.Children()) {
            BindJointsWithin(*child);
        }
    }
}

void AnimationRunner::RegisterComponents(ComponentRegistry& registry) {
    registry.Add<Animator>();
}

void AnimationRunner::Advance() {
    // Clearing `_listed` along with the removal lets OnEnabled() add the animator again later.
    std::erase_if(_animators,
                  [](Handle<Animator> animator) { return !animator || !(animator->_listed = animator->IsLive()); });
    // By index, because an event may bring another animator to life.
    for (std::size_t i = 0; i < _animators.size(); ++i) {
        if (_animators[i]->IsLive()) {
            _animators[i]->Advance();
        }
    }
}

void AnimationRunner::Pose() {
    for (const Handle<Animator> animator : _animators) {
        // Events sent since the sweep may have destroyed or disabled an animator, so each is
        // checked again.
        if (animator && animator->IsLive()) {
            animator->Pose();
        }
    }
}

} // namespace strivane
