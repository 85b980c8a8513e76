#pragma once

#include "tutorials/race_tutorial.h"

namespace strivane {

class ModelRenderer;

/// A box across the tutorial's course, below the director. It runs its step once, when the player's runner enters it.
class TutorialTrigger : public Component {
public:
    InGameTutorialManager::TutorialSteps TriggerType = InGameTutorialManager::TutorialSteps::NotSet;

    void OnLoaded() override;
    void OnCreated() override;
    void OnTriggerEnter(Collider& other) override;

    STRIVANE_FIELDS(TutorialTrigger, TriggerType)

private:
    void RunStep();
    void TeachSwipe(Task swipe, std::string_view text);

    Handle<InGameTutorialManager> _director;
    bool _isTriggered = false;
};

/// The marker on the road where a swipe is taught: two rings that turn against each other, the upper one flickering.
/// It counts frames, not time, so that it keeps moving while the game waits for the swipe.
class TutorialObjectAnimator : public Component {
public:
    /// The change of alpha in a frame.
    float Speed = 0.02f;

    void OnLoaded() override;
    void OnFrame() override;

    STRIVANE_FIELDS(TutorialObjectAnimator, Speed)

private:
    void Flicker();

    Handle<ModelRenderer> _up;
    Handle<Object> _down;
    float _angle = 0;
    float _alpha = 0;
    /// Where the alpha turns round next.
    float _bound = 0;
    bool _isRising = false;
};

} // namespace strivane
