#pragma once

#include "platform/animation/clip.h"

#include <optional>

namespace strivane {

/// Which clip plays when, from "animations/<name>.yaml" (docs/content.md). It never changes, and is shared by all
/// the animators that run it. Parameters, states and joints are referred to by their index.
struct StateMachine {
    enum class ParameterKind { Bool, Float, Trigger };
    STRIVANE_NESTED_ENUM(ParameterKind, Bool, Float, Trigger)

    struct Parameter {
        std::string name;
        ParameterKind kind;
    };

    struct Joint {
        std::string name;
        bool optional = false;
    };

    struct Variant {
        Clip clip;
        /// For each of the machine's joints, the index of its track if the clip moves it.
        std::vector<std::optional<std::size_t>> trackOfJoint;
    };

    struct State {
        std::string name;
        std::vector<Variant> variants;
        /// The float whose value, from 0 to 1, picks the variant when the state is entered.
        std::optional<std::size_t> pickedBy;
        /// The float that takes the speed from `slowest`, at 0, to `fastest`, at 1.
        std::optional<std::size_t> pacedBy;
        float slowest = 1;
        float fastest = 1;
        /// Only a transition that names it leads out of it.
        bool isFinal = false;
    };

    struct Condition {
        enum class Test { Above, Below, Ended } test;
        std::size_t parameter = 0;
        float threshold = 0;
    };

    struct Transition {
        /// Empty for any state.
        std::vector<std::size_t> from;
        std::size_t to = 0;
        std::vector<Condition> conditions;
        float fade = 0;
    };

    /// Cached. The file may also be a lone clip, which makes a machine of one state. Throws a DataError.
    static std::shared_ptr<const StateMachine> Load(const DataNode& name);

    std::optional<std::size_t> FindParameter(std::string_view name) const;
    std::optional<std::size_t> FindState(std::string_view name) const;

    std::vector<Parameter> parameters;
    std::vector<Joint> joints;
    /// The first is the one to start in.
    std::vector<State> states;
    std::vector<Transition> transitions;
};

} // namespace strivane
