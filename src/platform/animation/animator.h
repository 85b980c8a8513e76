#pragma once

#include "platform/data/data_node.h"
#include "platform/scene/component.h"

namespace strivane {

class ComponentRegistry;
struct StateMachine;

/// A field that names a file of data/animations.
struct AnimationAsset {
    std::shared_ptr<const StateMachine> machine;

    static AnimationAsset FromData(const DataNode& node);
};

/// Runs an animation state machine on the objects below its own, and sends the clips' events to the components on its
/// own. The joints are posed only when a frame is drawn, so game logic must not read them. Switching it off rewinds
/// it. Parameters and states that the machine lacks are ignored.
class Animator : public Component {
public:
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    void SetFloat(std::string_view name, float value);
    /// Holds until the animator has next advanced.
    void SetTrigger(std::string_view name) { SetFloat(name, 1); }
    /// A bool reads as 0 or 1.
    float Value(std::string_view name) const;
    bool HasParameter(std::string_view name) const;

    /// Starts the state from its beginning.
    void Play(std::string_view state, float fadeSeconds = 0);
    const std::string& StateName() const;

    void OnLoaded() override;
    void OnEnabled() override;
    void OnDisabled() override;

    AnimationAsset animation;
    bool realTime = false;
    /// Multiplies the speed of every state.
    float speed = 1;
    /// How far into its first clip it starts, 0..1, which keeps a row of like things out of step.
    float offset = 0;

private:
    friend class AnimationRunner;

    /// A clip that is playing; a later one fades in over those before it.
    struct Layer {
        std::size_t state = 0;
        std::size_t variant = 0;
        /// In lengths of the clip. It goes on growing past 1.
        double time = 0;
        float weight = 1;
        float fadeSeconds = 0;
    };

    struct BoundJoint {
        Handle<Object> object;
        std::size_t joint = 0;
        Vec3 restPosition;
        Quat restRotation;
        Vec3 restScale;
    };

    void Rewind();
    void Enter(std::size_t state, float fadeSeconds);
    void Advance();
    void FollowTransitions();
    void SendEvents(const Layer& layer, double since);
    void Pose();
    void BindJoints();
    void BindJointsWithin(Object& object);

    std::vector<float> _values;
    std::vector<Layer> _layers;
    std::vector<BoundJoint> _joints;
    bool _bound = false;
    bool _listed = false;

    STRIVANE_FIELDS(Animator, animation, realTime, speed, offset)
};

/// Keeps the live animators, for the engine.
class AnimationRunner : public Service<AnimationRunner> {
public:
    static void RegisterComponents(ComponentRegistry& registry);

    /// Every frame: transitions, time and events.
    void Advance();
    /// Before drawing: the joints.
    void Pose();

private:
    friend class Animator;

    std::vector<Handle<Animator>> _animators;
};

} // namespace strivane
