#include "menus/friends/challenge_screens.h"

#include "backend/api_server.h"
#include "core/game_manager.h"
#include "core/panels/message_ui.h"
#include "menus/small_panels.h"
#include "online/friend_challenges.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

#include <fmt/core.h>

namespace strivane {

void SelectCityModeScript::OnEnabled() {
    IstanbulButton->GetObject().SetActive(KovatrimAPIServer::HasIstanbul());
}

void SelectCityModeScript::OnStart() {
    IstanbulButton->clicked.Add(this, [this] { Choose(kIstanbulWord, kIstanbulLaneDistance); });
    // The wait for an answer is put up only once the challenge is sent, which it is not while presence is offline.
    BaseButton->clicked.Add(this, [this] { Choose(kSubwayWord, kSubwayLaneDistance); });
    CloseButton->clicked.Add(this, [this] { Hide(); });
}

void SelectCityModeScript::Choose(const std::string& city, float laneDistance) {
    KovatrimFriend::Challengefriend& selected = KovatrimAPIServer::instance->SelectedFriend.value();
    SelectChallengeCity(city);
    GameManager::instance->LineDistance = laneDistance;
    selected.InGame = city;
    Challenge(selected.TavrinId, city);
    Hide();
}

void SelectCityModeScript::Challenge(int id, const std::string& InGame) {
    KovatrimFriendSystemScript& presence = *KovatrimFriendSystemScript::instance;
    if (presence.TavrinView.IsOnline) {
        presence.SendChallenge(id, InGame);
        Run(AwaitAnswer());
    }
}

// Hiding the panel ends this wait; the waiting panel then goes with the answer, or at its own time limit.
Task SelectCityModeScript::AwaitAnswer() {
    GameManager::instance->WaitingPanel(true);
    co_await RealSeconds(KovatrimFriendSystemScript::instance->WaitAnswer);
    GameManager::instance->WaitingPanel(false);
}

void AutoRefuseChallengeScript::OnEnabled() {
    Duration = kSecondsToAnswer;
    DurationRefuse();
    _ticks = CallRepeatedly(1, 1, [this] { DurationRefuse(); });
}

void AutoRefuseChallengeScript::DurationRefuse() {
    Text->SetText(fmt::format("S {}", Duration));
    if (Duration-- <= 0) {
        _ticks.Stop();
        GetObject().Require<MessageUI>().CancelClicked.Raise();
    }
}

} // namespace strivane
