/*
 * Decides how a race ends and plays it out on both runners. Offline, the first crossing leads
 * straight to Decide. In a networked race the crossing only stops and reports the local runner,
 * and Decide runs when the referee's verdict arrives, or when the opponent's leaving gives the
 * win. A tutorial race takes its own path through EndTutorial and never reaches Decide by a
 * crossing.
 */
#include "race/finish/finish_line.h"

#include "core/game_manager.h"
#include "platform/base/log.h"
#include "platform/physics/collider.h"
#include "race/finish/finish_screen.h"
#include "race/race_manager.h"
#include "race/race_referee.h"
#include "race/runner/player_control.h"
#include "tutorials/race_tutorial.h"

namespace strivane {
namespace {

constexpr std::string_view kTrapTag = "Trap";

// Null when the object is gone or has no PlayerControl, so callers must allow for a missing
// runner.
PlayerControl* RunnerOn(Handle<Object> object) {
    return object ? object->Get<PlayerControl>() : nullptr;
}

PlayerControl* Local() {
    return RunnerOn(GameManager::instance->PlayerGO);
}

PlayerControl* Opponent() {
    return RunnerOn(GameManager::instance->OpponentGO);
}

void StopRace() {
    PlayerControl_Manager::Instance->IsGameEnded = true;
    PlayerControl_Manager::Instance->IsRacing = false;
}

// Clears the target speed along with the current one, so that no earlier target is left over.
void Halt(PlayerControl& runner) {
    runner.IsChangingSpeed = true;
    runner.NewSpeed = runner.PlayerSpeed = 0;
}

void Celebrate(PlayerControl& winner) {
    Halt(winner);
    winner.Animate(Enums::AnimationFloat::WinBlend, PlayerControl::GetRandomBlend());
    winner.Animate(Enums::AnimationTrigger::Win);
    winner.PlayerWinSound();
}

void Grieve(PlayerControl& loser) {
    // The local runner may lose in mid-jump, so its height is set to 0 before it grieves; x and z
    // stay.
    if (&loser == Local()) {
        const Vec3 place = loser.GetObject().Position();
        loser.GetObject().SetPosition({place.x, 0, place.z});
    }
    Halt(loser);
    loser.Animate(Enums::AnimationTrigger::Lost);
    loser.PlayerLossSound();
}

} // namespace

void FinishLineScript::OnStart() {
    RaceReferee::Instance->Verdict.Add(this, [this](bool won) { OnVerdict(won); });
}

void FinishLineScript::OnTriggerEnter(Collider& other) {
    Object& object = other.GetObject();
    // The tutorial is checked first, so in it no other runner or trap has an effect on the line.
    if (_isTutorialSet) {
        if (_inGameTutorialManager && _inGameTutorialManager->Player == object) {
            EndTutorial();
        }
    } else if (PlayerControl* runner = PlayerControl::Of(object)) {
        OnCrossing(*runner);
    } else if (object.Tag() == kTrapTag) {
        // Switches off a trap that touches the line.
        object.SetActive(false);
    }
}

void FinishLineScript::OnTriggerExit(Collider& other) {
    const PlayerControl* runner = PlayerControl::Of(other.GetObject());
    if (_isTutorialSet || runner == nullptr || !Judges(*runner)) {
        return;
    }
    PlayerControl_Manager::Instance->IsRacing = false;
    if (_winnerPlayer) {
        Halt(*_winnerPlayer);
    }
}

bool FinishLineScript::Judges(const PlayerControl& runner) {
    // The copy of the other phone's runner is wherever the line last put it, and so behind.
    return !GameManager::instance->IsNetworkOnline() || &runner == Local();
}

// Winner and loser are settled here only offline. Online the race stops for this phone, but
// Trigger stays false, so the verdict can still decide either way.
void FinishLineScript::OnCrossing(PlayerControl& runner) {
    if (!Judges(runner)) {
        return;
    }
    _winnerPlayer = runner;
    StopRace();
    if (GameManager::instance->IsNetworkOnline()) {
        Halt(runner);
        runner.Win();
    } else {
        const bool won = &runner == Local();
        Decide(won, &runner, won ? Opponent() : Local());
    }
}

void FinishLineScript::OnVerdict(bool won) {
    // In a league race the other runner's copy grieves here too; in a friend race only its own phone shows that.
    const bool isFriendRace = GameManager::instance->GameMode == Enums::GameMode::Friend;
    // When the local player loses, the opponent's copy celebrates in both modes; only the grieving
    // copy depends on the mode.
    won ? Decide(true, Local(), isFriendRace ? nullptr : Opponent()) : Decide(false, Opponent(), Local());
}

void FinishLineScript::WinByDefault() {
    Decide(true, Local(), nullptr);
}

void FinishLineScript::Decide(bool won, PlayerControl* winner, PlayerControl* loser) {
    // The first decision stands. If the opponent leaves and WinByDefault runs, a later verdict of
    // a loss returns here and DidWin stays true.
    if (std::exchange(Trigger, true)) {
        return;
    }
    // Set before the finish screen is shown, so that the result is already there to read.
    DidWin = won;
    StopRace();
    if (winner != nullptr) {
        Celebrate(*winner);
    }
    if (loser != nullptr) {
        Grieve(*loser);
    }
    // Shown even when a runner is missing, since either pointer may be null.
    FinishGameUIScript::instance->ShowFinishUI();
}

void FinishLineScript::SetTutorialSettings(InGameTutorialManager& inGameTutorialManager, const Vec3& pos) {
    LogInfo("SetFinishLine 7");
    _isTutorialSet = true;
    _inGameTutorialManager = inGameTutorialManager;
    GetObject().SetPosition(pos);
    GetObject().SetActive(true);
}

// Leaves Trigger and DidWin alone and does not open the finish screen; the tutorial's manager gets
// the flag and the message instead.
void FinishLineScript::EndTutorial() const {
    StopRace();
    _inGameTutorialManager->TutorialIsFinished = true;
    _inGameTutorialManager->ShowMessage(InGameTutorialManager::YouWon, true);
}

} // namespace strivane
