/*
 * Plays the decorations that run once when shown: objects are put at a starting marker, and tweens
 * or sequences carry them on from there. Sequences are made with their component as owner, while
 * the bare tweens of the challenge and of the crossing are kept in fields, so that they can be
 * killed before they disturb a later run.
 */
#include "menus/decorations/entrances.h"

#include "core/game_manager.h"
#include "core/sound_manager.h"
#include "platform/data/data_node.h"
#include "platform/ui/image.h"
#include "platform/ui/tweens.h"

#include <span>

namespace strivane {
namespace {

constexpr float kChallengeSlideSeconds = 0.5f;
constexpr std::size_t kHammerStops = 5;
constexpr float kSecondsAtEachStop = 1;
constexpr float kCrossingSeconds = 2;

Tween Send(Object& object, const Object& from, const Object& to, float seconds) {
    object.SetLocalPosition(from.LocalPosition());
    return tween::MoveLocal(object, to.LocalPosition(), seconds);
}

} // namespace

void AnimationChallenge::OnEnabled() {
    Container->SetActive(true);
    _slide = Send(*Container, *StartPos, *EndPos, kChallengeSlideSeconds);
}

void AnimationChallenge::OnDisabled() {
    // Killed before the reset below, or the running tween could carry the container away from the
    // start again.
    _slide.Kill();
    Container->SetActive(false);
    Container->SetLocalPosition(StartPos->LocalPosition());
}

void AnimationResultMatch::OnStart() {
    ShowDetails(false);
    SoundManager::PlayButtonSound();
    // Both sides already stand at the centre when the sequence is built, because `Send` places
    // them at the call itself.
    Sequence(this)
        .Then(Send(*Left, *center, *LeftPos, DurationRightLeft))
        .With(Send(*Right, *center, *RightPos, DurationRightLeft))
        .Call([this] { ShowDetails(true); })
        .InRealTime();
}

void AnimationResultMatch::ShowDetails(bool shown) const {
    for (const Handle<Object>& detail : {LeftText, RightTxt, Icon}) {
        detail->SetActive(shown);
    }
}

// `OnEnabled` takes the first five targets without checking, which would be undefined on a shorter
// list. Targets after the fifth go unused.
void FixingWindowsUI::OnLoaded() {
    if (Targets.size() < kHammerStops) {
        throw DataError(GetObject().Path() + " needs five Targets");
    }
}

// Three timelines run side by side. With the defaults the fog clears in 5 seconds, the whole
// window appears after 4, and the hammer's round ends after 5 stops of 1 second. That end hides
// the object, and `OnDisabled` then kills whatever is left, so `DurationEnableWindows` has to stay
// below 5 for the mended window to be seen.
void FixingWindowsUI::OnEnabled() {
    ShowMended(false);
    Proken->SetActive(GameManager::Player.CurrentDailyChallenge == 0);
    for (const Handle<ui::Graphic>& fog : {Fog1, Fog2}) {
        fog->colour.a = 1;
        Sequence(this).Then(tween::Fade(*fog, 0, DurationFog));
    }
    Sequence(this).Wait(DurationEnableWindows).Call([this] { ShowMended(true); });

    Hummar->SetLocalPosition(Targets.front()->LocalPosition());
    const Sequence round(this);
    for (const Handle<Object>& target : std::span(Targets).first(kHammerStops)) {
        round.Call([this, target] { Hummar->SetLocalPosition(target->LocalPosition()); }).Wait(kSecondsAtEachStop);
    }
    round.Call([this] { GetObject().SetActive(false); });
}

void FixingWindowsUI::ShowMended(bool mended) const {
    WindowsCool->GetObject().SetActive(mended);
    WindowsProken->GetObject().SetActive(!mended);
}

void FixingWindowsUI::ReplaceWindows(const Picture& sp) const {
    GetObject().SetActive(true);
    WindowsProken->picture = std::exchange(WindowsCool->picture, sp);
}

void MoveAirplaneAndSubMarine::OnStart(bool isAirplane) {
    Airplane->SetActive(isAirplane);
    SubMarine->SetActive(!isAirplane);
    _crossing.Kill();
    _crossing = isAirplane ? Send(*Airplane, *StartPosAirplane, *EndPosAirplane, kCrossingSeconds)
                           : Send(*SubMarine, *StartPosSub, *EndPosSub, kCrossingSeconds);
    _crossing.WithEase(Ease::Linear);
}

} // namespace strivane
