#pragma once

#include "platform/scene/component.h"

namespace strivane {

class InGameTutorialManager;
class PlayerControl;

/// The trigger across the end of the road. The first runner through it wins, but for a networked race, where it only
/// reports the local runner to the RaceReferee, which has the last word. In the tutorial race it only ends the
/// tutorial.
class FinishLineScript : public Component {
public:
    static inline Handle<FinishLineScript> Instance;

    /// The race has been decided.
    bool Trigger = false;
    /// By the local player.
    bool DidWin = false;

    /// Ends the race as the local player's win wherever the runners are, unless it is decided: the opponent has left.
    void WinByDefault();
    /// Moves the line there, and has it end the tutorial instead of a race.
    void SetTutorialSettings(InGameTutorialManager& inGameTutorialManager, const Vec3& pos);

    void OnCreated() override { Instance = this; }
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    /// Whether this phone decides anything by that runner's crossing.
    static bool Judges(const PlayerControl& runner);
    void OnCrossing(PlayerControl& runner);
    void OnVerdict(bool won);
    void EndTutorial() const;
    /// Stops the race and shows its end. `loser` grieves, if one is given.
    void Decide(bool won, PlayerControl* winner, PlayerControl* loser);

    Handle<PlayerControl> _winnerPlayer;
    Handle<InGameTutorialManager> _inGameTutorialManager;
    bool _isTutorialSet = false;
};

} // namespace strivane
