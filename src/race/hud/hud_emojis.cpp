/*
 * Shows emojis during a race: the player's own, picked from a panel that slides in, and the
 * opponent's, which arrive through the race manager's OpponentEmoji. Both end in ShowEmoji, which
 * puts up a short-lived copy of the list's button. A pick also closes the panel and, against a
 * friend, passes the index on.
 */
#include "core/game_manager.h"
#include "core/widgets/taps.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "race/hud/race_hud.h"
#include "race/race_manager.h"
#include "race/runner/player_control.h"

namespace strivane {
namespace {

constexpr float kOpeningSeconds = 0.3f;
constexpr float kClosingSeconds = 0.5f;
/// The open panel's left edge, as a share of its button's distance from that of the screen.
constexpr float kOpenPlace = 0.3f;
constexpr float kEmojiSeconds = 1;
constexpr float kPopSeconds = 0.25f;
constexpr float kShownScale = 1.6f;

} // namespace

void InGameOnlineUIScript::BindEmojis() {
    OnTap(btnEmoj, this, [this] { OpenEmojiPanel(); });
    for (int index = 0; index < std::ssize(L_Emoji); ++index) {
        OnTap(L_Emoji[index], this, [this, index] { createImoje(index); });
    }
    PlayerControl_Manager& race = *PlayerControl_Manager::Instance;
    race.EmojiCount = static_cast<int>(L_Emoji.size());
    race.OpponentEmoji.Add(this, [this](int index) { AI_CrateImoje(index, kEmojiSeconds); });
}

void InGameOnlineUIScript::OpenEmojiPanel() {
    btnEmoj->GetObject().SetActive(false);
    Emojpanel->SetActive(true);
    // With the button at x = 1000 the panel slides to x = 300. It runs in real time, so a changed
    // time scale does not slow it.
    SlideEmojiPanel(kOpenPlace * btnEmoj->GetObject().Position().x, kOpeningSeconds).InRealTime();
}

Tween InGameOnlineUIScript::SlideEmojiPanel(float x, float seconds) const {
    // Two slides at once would fight over the position, as when a second emoji is tapped while the
    // panel is still closing.
    tween::KillAll(*Emojpanel);
    return tween::Move(*Emojpanel, {x, Emojpanel->Position().y, 0}, seconds);
}

void InGameOnlineUIScript::createImoje(int imojeIndex) {
    SlideEmojiPanel(impjiPanelBackPosition->Position().x, kClosingSeconds).OnComplete(this, [this] {
        Emojpanel->SetActive(false);
    });
    // The button returns after 1 s, when the panel's slide of 0.5 s is over.
    ShowEmoji(imojeIndex, *impjiCreatedPosition, kEmojiSeconds).Call([this] { btnEmoj->GetObject().SetActive(true); });
    FindRunner();
    if (GameManager::instance->GameMode == Enums::GameMode::Friend && PlayerPC) {
        PlayerPC->ShowEmojiToOtherPlayerOnFriend(imojeIndex);
    }
}

void InGameOnlineUIScript::AI_CrateImoje(int imojeInedex, float dur) {
    // This index comes from the opponent's side, so it is checked before it reaches the list: with
    // 8 emojis, 0 to 7 pass.
    if (imojeInedex >= 0 && imojeInedex < std::ssize(L_Emoji)) {
        ShowEmoji(imojeInedex, *impjiCreatedPositionOpponent, dur);
    }
}

Sequence InGameOnlineUIScript::ShowEmoji(int index, Object& place, float seconds) {
    Object& emoji = World::Copy(L_Emoji[index]->GetObject(), {.parent = &place});
    emoji.SetPosition(place.Position());
    emoji.SetLocalScale(0);
    tween::Scale(emoji, kShownScale, kPopSeconds).WithEase(Ease::OutBack).InRealTime();
    // The copy lives as long as the returned sequence waits, so a step that the caller appends
    // runs as the emoji goes.
    emoji.Destroy(seconds);
    return seqshowEmoje = Sequence(this).Wait(seconds);
}

} // namespace strivane
