#pragma once

#include "core/enums.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/component.h"

namespace strivane {

namespace wire::match {
struct RoomPlayer;
} // namespace wire::match
namespace ui {
class Image;
class Text;
} // namespace ui
class Animator;
class BoxCollider;
class CharacterController;
class DroneScript;
class NetworkView;
struct RemoteCall;

/// The controller of one runner: the local player's, the bot's, or the copy of the other phone's. It runs toward -z in
/// one of three lanes, lane 2 being on the left of the screen.
///
/// Each move, hit and power has an entry point, which refuses silently when the runner is frozen or in the wrong
/// state, and a receiver (`RPC_...`), which starts the effect on this copy. In a networked race the owner's entry point
/// calls the receiver on both phones. Effects may overlap, and each clears its flags when it ends.
class PlayerControl : public Component {
public:
    static constexpr int kLanes = 3;
    static constexpr float kStartZ = -25;
    /// The tag of a runner's root object.
    static constexpr std::string_view kTag = "player";
    /// The turbo's speed, as a share of the top speed.
    static constexpr float kTurboSpeed = 1.75f;

    // Tuning. Durations are in seconds of game time, but the turbo's is in real time.

    /// Of the rise alone.
    float JumpingDuration = 0.5f;
    float SlidingDuration = 0.8f;
    float SpinningDuration = 1;
    float HidingDuration = 5;
    float SteppingOnBombDuration = 3;
    float HittingByDroneDuration = 4;
    float PlayerTurboDuration = 2;
    float HitByShadowDuration = 1;
    float PlayerTopSpeed = 6.5f;
    /// Sideways speed for each unit that the runner is off its lane.
    float LineChangeSpeed = 7.35f;
    /// The upward speed at take-off.
    float JumpHeight = 8;
    /// The rate at which the speed nears its target.
    float SpeedIncreasing = 12;
    float ShieldDuration = 1;
    /// How far behind the runner its bomb lands.
    float TrapZPosition = 1.5f;
    float Gravity = 12;
    /// Left foot, right foot, win, loss, -, jump, -, hit.
    std::vector<AudioClip> audioClip;
    AudioClip SlideSound;
    /// Shown while the turbo lasts.
    Handle<Object> TurboTrail;

    // State

    float VerticalVelocity = 0;
    float PlayerSpeed = 0;
    /// The target speed while IsChangingSpeed is set. 0 stops the runner at once.
    float NewSpeed = 0;
    bool IsChangingSpeed = false;
    int ActualLine = 0;
    /// The x of that lane.
    float PlayerPosLine = 0;
    /// The velocity of the last fixed step.
    Vec3 MoveVector;
    /// Only while it rises.
    bool IsJumping = false;
    bool IsSliding = false;
    bool IsSpinning = false;
    bool IsHitting = false;
    /// Only while it is more than a lane away from its own.
    bool IsChangingLine = false;
    bool IsProtected = false;
    bool IsInvisible = false;
    /// The local player's equipped powers that are still to be fired.
    std::vector<Enums::PunchType> PlayerArms;
    bool UseRpc = false;
    /// Until it is set the runner stands still, and nothing acts on it.
    bool AllReferencesSet = false;
    bool ControlIsFreezed = false;

    // Parts, found by name when the runner is loaded

    Handle<Object> ShieldObject;
    /// The name tag.
    Handle<Object> PlayerCanvas;
    Handle<ui::Text> PlayerName;
    Handle<ui::Image> PlayerPP;
    Handle<CharacterController> CharacterControllerComp;
    Handle<Animator> PlayerAnimator;
    Handle<NetworkView> PV;

    /// The controller of a runner's root object; null for any other object.
    static PlayerControl* Of(const Object& object);
    /// From 0 to 0.999, in thousandths.
    static float GetRandomBlend();

    /// Where a runner starts in this lane.
    static Vec3 StartPosition(int lane);
    /// Puts it there.
    void PlaceAtStart(int lane);
    bool IsShielded() const { return ShieldObject->IsActiveSelf(); }

    void Animate(Enums::AnimationBool parameter, bool value) const;
    void Animate(Enums::AnimationFloat parameter, float value) const;
    void Animate(Enums::AnimationTrigger parameter) const;

    // Moves

    /// Positive is toward +x.
    void ChangeLine(int direction);
    /// Whether the runner is on the ground is for the caller to test.
    void Jump();
    void Slide();
    void Spin();
    /// Turns a rising jump into a fall.
    void Unjump();
    void ResizeColliders();
    void ReturnColliders();

    // Hits

    /// The ids name the barrier to break, or are -1.
    void PlayerTrapHitAffect(bool changeSpeedToZero, float hittingDuration, int trapID, int patternID);
    void UndestroyableHitAffect(float pushForce, float hittingDuration);
    void CarHitAffect(float pushForce, float hittingDuration);
    void BigCarAffect(float hittingDuration);
    void PlayerStepOnBombAffect();
    void DroneHitAttack();
    void ShadowHitAttack();
    void ProtectPlayer(float shieldDuration);

    // Powers, each once in a race. The argument says whose stock pays: the local player's or the bot's.

    void IncreaseToMoveHighSpeed(bool isPlayer);
    void AddShield(bool isPlayer);
    void DroneFire(bool isHuman);
    void SendShadow(bool isPlayer);
    void PutTrap(bool isPlayer);
    void Invisible(bool isPlayer);
    /// Whichever of the six it is.
    void FirePower(Enums::PunchType power, bool isPlayer);
    /// Whether this runner has used the power in this race, and so may not again.
    bool HasUsed(Enums::PunchType power) const;

    // The finish, and the other player

    /// These two also mute the race's music.
    void PlayerWinSound() const;
    void PlayerLossSound() const;
    void PlayerLeftFot() const { Play(Sound::LeftFoot); }
    void PlayerRightFot() const { Play(Sound::RightFoot); }
    /// For the finish line, in a networked race: this phone's own runner has crossed it. The RaceReferee gives the
    /// verdict.
    void Win();
    void ShowEmojiToOtherPlayerOnFriend(int emojiIndex);

    // Receivers

    void RPC_ChangeLine(int direction);
    void RPC_Jump() { Run(Jumping()); }
    void RPC_Slide() { Run(Sliding()); }
    void RPC_Spin() { Run(Spinning()); }
    void RPC_Hit(bool changeSpeedToZero, float hittingDuration, int trapID, int patternID);
    void RPC_UndestroyableAffect(float pushForce, float hittingDuration);
    void RPC_CarHitAffect(float pushForce, float hittingDuration);
    void RPC_BigCarHitAffect(float hittingDuration);
    void RPC_StepOnBomb();
    void RPC_DroneHitAttack();
    void RPC_ShadowHitAttack();
    void RPC_ProtectPlayer(float shieldDuration);
    /// These three, and the drone, shadow and trap, may come from the other phone after this one saw the finish,
    /// and then start nothing.
    void RPC_IncreasingSpeed();
    void RPC_AddShield();
    void RPC_AddShield(float dur) { Run(Shielding(dur)); }
    void RPC_DroneFire();
    void RPC_SendShadow();
    void RPC_PutTrap();
    void RPC_Invisible();
    void RPC_ShowEmojiToOtherPlayer(int emojiIndex);
    void TellFriendIWin(wire::match::RoomPlayer sender);

    void OnLoaded() override;
    void OnCreated() override;
    void OnStart() override;
    void OnFrame() override;
    void OnFixedStep() override;
    void OnAnimationEvent(std::string_view name) override;

    STRIVANE_FIELDS(PlayerControl, JumpingDuration, SlidingDuration, SpinningDuration, HidingDuration,
                    SteppingOnBombDuration, HittingByDroneDuration, PlayerTurboDuration, HitByShadowDuration,
                    PlayerTopSpeed, LineChangeSpeed, JumpHeight, SpeedIncreasing, ShieldDuration, TrapZPosition,
                    Gravity, audioClip, SlideSound, TurboTrail)

private:
    /// Places in `audioClip`.
    enum class Sound { LeftFoot = 0, RightFoot = 1, Win = 2, Loss = 3, Jump = 5, Hit = 7 };

    void CheckAnimationsAndSounds() const;
    Task SetUp();
    /// Over the opponent's runner: its name, and the picture that the bar and the result show.
    void ShowNameTag(const std::string& name) const;
    void UpdateSpeed();
    void Play(Sound sound) const;

    void AcceptRemoteCalls();
    /// Starts an action: on both phones when this one owns the networked runner, otherwise on this copy.
    template <class... Args>
    void Act(const RemoteCall& call, void (PlayerControl::*receiver)(Args...), Args... arguments);
    /// Whether the runner takes moves from this phone.
    bool MayMove() const;

    /// The body waits for the next fixed step, which may be some frames away, so the figure answers a swipe first.
    void SideStep(int direction) const;
    Task Jumping();
    Task Sliding();
    Task Spinning();

    /// Takes control away and sets the target speed, until EndHit.
    void BeginHit(float speed);
    void EndHit();
    Task Tripping(bool stops, float seconds);
    Task KnockedBack(float pushForce, float seconds);
    Task HitByCar(float pushForce, float seconds);
    Task HitByBigCar(float seconds);
    Task KnockedDown(Enums::AnimationTrigger fall, Enums::AnimationBool lying, float seconds);
    Task Protecting(float seconds);

    /// Marks the power as used; false when it was already, or the runner is frozen.
    bool Claim(bool& used) const;
    /// Takes a fired power out of its owner's stock.
    void ArmsMode(bool isPlayer, Enums::PunchType punch, Enums::TypeItem item);
    Task Turbo();
    Task Shielding(float seconds);
    /// Against the bot nothing goes over the network, and the argument says whose runner it is.
    void AIModeInvisible(bool isPlayer);
    Task AIModeHiding(bool isPlayer);
    /// The local player goes on seeing their own runner, as a ghost; the other sees no name tag.
    Task Hiding(bool isLocal);

    /// The height of the body and the trigger in a slide or a spin.
    static constexpr float _slideResize = 0.6519767f;

    Handle<BoxCollider> _playerTrigger;
    Handle<Object> _playerInvisible;
    Handle<Object> _shadowPlayer;
    Handle<Object> _theModel;
    Handle<DroneScript> _droneScript;
    Handle<AudioSource> _audioSource;
    float _CC_OriginalHeight = 0;
    Vec3 _CC_OriginalCenter;
    Vec3 _triggerOriginalSize;
    Vec3 _triggerOriginalCenter;
    bool _usedDrone = false;
    bool _usedTurbo = false;
    bool _usedShield = false;
    bool _usedShadow = false;
    bool _usedTrap = false;
    bool _usedInvisible = false;
    bool _isUsingTurboSpeed = false;
};

} // namespace strivane
