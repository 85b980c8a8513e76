/*
 * Sets up a runner when it is loaded, then moves and animates it through the race. Neither the
 * frame nor the fixed step does anything until SetUp has found the scene's other objects and set
 * AllReferencesSet. Moves and hits steer through shared state: they write PlayerPosLine,
 * VerticalVelocity, NewSpeed and their flags. OnFixedStep turns these into a velocity and moves
 * the body, while OnFrame applies gravity, feeds the animator, turns the name tag and rescues a
 * runner that has fallen.
 */
#include "race/runner/player_control.h"

#include "core/data_initialize.h"
#include "core/game_manager.h"
#include "core/logger.h"
#include "core/registries.h"
#include "platform/animation/animator.h"
#include "platform/base/random.h"
#include "platform/physics/collider.h"
#include "platform/services/multiplayer.h"
#include "platform/services/network_view.h"
#include "platform/text/markup.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "race/cameras.h"
#include "race/hud/race_screens.h"
#include "race/powers/drone_script.h"
#include "race/powers/shadow_script.h"
#include "race/race_manager.h"
#include "race/required_parts.h"
#include "race/runner/bot_driver.h"
#include "race/runner/player_network.h"
#include "race/runner/touch_control.h"

#include <fmt/core.h>

namespace strivane {
namespace {

/// A runner this far down has fallen through the road, and is dropped back on it.
constexpr float kLostHeight = -50;
constexpr float kRescueHeight = 5;
constexpr float kRescueProtection = 2;
/// Distances ahead of the camera. The tag of a runner close behind would cover the player's own, so it shrinks away.
constexpr float kTagGoneAt = 3.4f;
constexpr float kTagWholeAt = 4.3f;
constexpr int kBlendSteps = 1000;

} // namespace

PlayerControl* PlayerControl::Of(const Object& object) {
    return object.Tag() == kTag ? object.Get<PlayerControl>() : nullptr;
}

float PlayerControl::GetRandomBlend() {
    // The cast comes before the division, which in whole numbers would give 0 for each draw: 250
    // becomes 0.25.
    return static_cast<float>(Random::Range(0, kBlendSteps)) / kBlendSteps;
}

Vec3 PlayerControl::StartPosition(int lane) {
    return {GameManager::instance->LineDistance * static_cast<float>(lane - 1), 0, kStartZ};
}

void PlayerControl::PlaceAtStart(int lane) {
    KovatrimCore::Logger::Log(fmt::format("The player {} is crated in the line {}", GetObject().Name(), lane));
    // Lane, target x and position are set together. If PlayerPosLine kept another lane's x,
    // OnFixedStep would pull the runner sideways from the start.
    ActualLine = lane;
    PlayerPosLine = StartPosition(lane).x;
    GetObject().SetPosition(StartPosition(lane));
}

void PlayerControl::Animate(Enums::AnimationBool parameter, bool value) const {
    PlayerAnimator->SetBool(NameOf(parameter), value);
}

void PlayerControl::Animate(Enums::AnimationFloat parameter, float value) const {
    PlayerAnimator->SetFloat(NameOf(parameter), value);
}

void PlayerControl::Animate(Enums::AnimationTrigger parameter) const {
    PlayerAnimator->SetTrigger(NameOf(parameter));
}

void PlayerControl::OnLoaded() {
    const Object& runner = GetObject();
    const Object& container = RequiredChild(runner, "PlayerContainer");
    PlayerCanvas = RequiredChild(container, "PlayerCanvas");
    PlayerPP = RequiredComponent<ui::Image>(RequiredChild(*PlayerCanvas, "Canvas/ImageMask/PP"), "Image");
    PlayerName = RequiredComponent<ui::Text>(RequiredChild(*PlayerCanvas, "Canvas/Red/PlayerName"), "Text");
    ShieldObject = RequiredChild(container, "Shield");
    _playerInvisible = RequiredChild(container, "InvisiblyBoy");
    _droneScript = RequiredComponent<DroneScript>(RequiredChild(container, "Drone"), "DroneScript");
    _shadowPlayer = RequiredComponent<ShadowScript>(RequiredChild(container, "Shadow"), "ShadowScript").GetObject();
    _playerTrigger = RequiredComponent<BoxCollider>(RequiredChild(container, "Trigger"), "BoxCollider");
    _theModel = RequiredChild(runner, "Model");

    CharacterControllerComp = RequiredComponent<CharacterController>(runner, "CharacterController");
    PlayerAnimator = RequiredComponent<Animator>(runner, "Animator");
    PV = RequiredComponent<NetworkView>(runner, "NetworkView");
    _audioSource = RequiredComponent<AudioSource>(runner, "AudioSource");
    RequiredComponent<PlayerNetwork>(runner, "PlayerNetwork");
    RequiredComponent<AI_Controler>(runner, "AI_Controler");
    RequiredComponent<mobileControlTuch>(runner, "mobileControlTuch");
    CheckAnimationsAndSounds();

    // Measured before a slide or spin can shrink them, since ReturnColliders restores exactly
    // these values.
    _CC_OriginalHeight = CharacterControllerComp->Height();
    _CC_OriginalCenter = CharacterControllerComp->Center();
    _triggerOriginalSize = _playerTrigger->Size();
    _triggerOriginalCenter = _playerTrigger->Center();
}

// Goes through the members of the three enums, because Animate passes their names to the animator.
// A missing parameter thus stops the loading instead of showing up at some move in the race.
void PlayerControl::CheckAnimationsAndSounds() const {
    const auto check = [&](std::string_view name, auto) {
        if (!PlayerAnimator->HasParameter(name)) {
            throw DataError(fmt::format("the animation of {} lacks the parameter {}", GetObject().Path(), name));
        }
    };
    ForEachMember<Enums::AnimationBool>(check);
    ForEachMember<Enums::AnimationFloat>(check);
    ForEachMember<Enums::AnimationTrigger>(check);
    // Hit is the highest place, 7, so the list needs at least 8 entries. Play indexes it without a
    // test of its own.
    if (audioClip.size() <= static_cast<std::size_t>(Sound::Hit)) {
        throw DataError(GetObject().Path() + " has too few entries in audioClip");
    }
}

void PlayerControl::OnCreated() {
    AcceptRemoteCalls();
    Run(SetUp());
    if (GameManager::instance->GameMode != Enums::GameMode::Endless) {
        PlayerArms = GameManager::Player.ArmsPlayer;
    }
}

// Registers the runner with the game before the first wait, because OnStart and the other runner's
// SetUp look for it there.
Task PlayerControl::SetUp() {
    GameManager& game = *GameManager::instance;
    if (PV->IsMine()) {
        game.PlayerGO = GetObject();
    } else {
        game.OpponentGO = GetObject();
        // Still under the name of the character's template.
        KovatrimCore::Logger::Log("The opponent runs as " + GetObject().Name());
        ShowNameTag(PV->OwnerPlayer() != nullptr ? PV->OwnerPlayer()->nickname : "");
    }
    if (!game.IsNetworkOnline()) {
        GetObject().Require<PlayerNetwork>().SetEnabled(false);
        if (game.IsAIMode) {
            // The bot's runner may not have registered yet.
            co_await Until([] { return GameManager::instance->OpponentGO; });
            GameManager::instance->OpponentGO->Require<PlayerControl>().ShowNameTag(
                DataInitialize::Get().Opponent.NamePlayer);
        }
    }
    co_await Until([] { return camera_monotring::Instance && PlayerControl_Manager::Instance; });
    // Being connected is not enough: a race against the bot keeps this false.
    UseRpc = Multiplayer::Get().IsConnected() && GameManager::instance->IsOnline && !GameManager::instance->IsAIMode;
    Animate(Enums::AnimationFloat::WarmingBlend, GetRandomBlend());
    AllReferencesSet = true;
    KovatrimCore::Logger::Log("All references set TrueThe player " + GetObject().Name());
}

void PlayerControl::ShowNameTag(const std::string& name) const {
    PlayerName->SetText(LiteralText(name));
    PlayerPP->picture = ManagersUI::OpponentPicture();
    PlayerCanvas->SetActive(true);
}

void PlayerControl::OnStart() {
    const GameManager& game = *GameManager::instance;
    if (game.IsAIMode) {
        const Player& owner = game.PlayerGO == GetObject() ? GameManager::Player : DataInitialize::Get().Opponent;
        GetObject().SetName(owner.NamePlayer);
    } else if (const RoomPlayer* owner = PV->OwnerPlayer(); owner != nullptr && !owner->nickname.empty()) {
        GetObject().SetName(owner->nickname);
    }
}

void PlayerControl::OnFrame() {
    if (!AllReferencesSet) {
        return;
    }
    // The top speed gives 0.5 and the turbo 0.875. A hit can push the runner backward with a
    // negative speed, which counts as 0 here.
    Animate(Enums::AnimationFloat::RunningBlend, std::max(PlayerSpeed, 0.0f) / (2 * PlayerTopSpeed));
    Animate(Enums::AnimationBool::IsRunning, PlayerControl_Manager::IsUnderWay());
    // Nothing here resets the speed on landing, so the last downward speed goes on pressing the
    // runner to the ground.
    if (!CharacterControllerComp->IsGrounded()) {
        VerticalVelocity -= Gravity * Clock::Delta();
    }
    if (PlayerCanvas->IsActive() && camera_monotring::Instance) {
        const Vec3 sight = PlayerCanvas->Position() - camera_monotring::Instance->GetObject().Position();
        PlayerCanvas->SetRotation(LookRotation(sight));
        // The runner runs toward -z, so -sight.z is the distance ahead of the camera. At 3.85 the
        // tag has half its size.
        PlayerCanvas->SetLocalScale(glm::smoothstep(kTagGoneAt, kTagWholeAt, -sight.z));
    }
    const Vec3 position = GetObject().Position();
    // A second change the same way, made before the first is finished, leaves the runner more than
    // one lane off and sets the flag. Several hits are refused while it is set.
    IsChangingLine = GameManager::instance->LineDistance < std::abs(PlayerPosLine - position.x);
    if (position.y <= kLostHeight) {
        // An accepted jump replaces the speed gathered in the fall with JumpHeight. Without it the
        // runner would drop from the rescue height at the old speed.
        Jump();
        GetObject().SetPosition({position.x, kRescueHeight, position.z});
        ProtectPlayer(kRescueProtection);
    }
}

void PlayerControl::OnFixedStep() {
    if (!AllReferencesSet) {
        return;
    }
    const bool racing = PlayerControl_Manager::IsUnderWay();
    if (racing) {
        UpdateSpeed();
    }
    // The sideways speed is in proportion to the distance left: 1 unit off the lane gives 7.35,
    // half a unit 3.675, so the runner slows as it arrives. A hit stops the sideways motion. A
    // negative PlayerSpeed becomes +z, which is backward.
    MoveVector = {IsHitting ? 0 : LineChangeSpeed * (PlayerPosLine - GetObject().Position().x), VerticalVelocity,
                  racing ? -PlayerSpeed : 0};
    if (PV->IsMine()) {
        CharacterControllerComp->Move(MoveVector * Clock::kFixedStep);
    }
}

void PlayerControl::UpdateSpeed() {
    // The target is the top speed unless something has claimed it, so clearing IsChangingSpeed is
    // enough to get the runner going again.
    if (!IsChangingSpeed) {
        NewSpeed = PlayerTopSpeed;
    }
    // Covers a fixed share of the gap in each step. A target of 0 skips this easing, but the way
    // back up from 0 does not.
    PlayerSpeed = NewSpeed == 0 ? 0 : Lerp(PlayerSpeed, NewSpeed, SpeedIncreasing * Clock::kFixedStep);
}

void PlayerControl::OnAnimationEvent(std::string_view name) {
    if (name == "PlayerLeftFot") {
        PlayerLeftFot();
    } else if (name == "PlayerRightFot") {
        PlayerRightFot();
    }
}

void PlayerControl::PlayerWinSound() const {
    PlayerControl_Manager::Instance->MainAudioInGame->mute = true;
    Play(Sound::Win);
}

void PlayerControl::PlayerLossSound() const {
    PlayerControl_Manager::Instance->MainAudioInGame->mute = true;
    Play(Sound::Loss);
}

void PlayerControl::Play(Sound sound) const {
    _audioSource->PlayOneShot(audioClip[static_cast<std::size_t>(sound)]);
}

} // namespace strivane
