/*
 * Takes a typed name to the back end and lets the player befriend whoever is found. The search
 * button and the input field's own submission both end in Submit, which checks the length before
 * ReasultSearch clears the old result and starts the lookup. A result row works out at its start
 * whether it can be tapped.
 */
#include "menus/friends/player_search.h"

#include "backend/api_server.h"
#include "core/game_manager.h"
#include "core/panels/message_ui.h"
#include "core/sound_manager.h"
#include "online/friend_challenges.h"
#include "platform/text/utf8.h"
#include "platform/ui/button.h"
#include "platform/ui/text_input.h"

#include <algorithm>

namespace strivane {
namespace {

constexpr std::size_t kShortestName = 3;

} // namespace

void ItemsSearchUI::OnStart() {
    // Id has to be filled in before the row starts. A friend or the player's own account leaves
    // the button dead.
    isExcest = std::ranges::count(GameManager::Player.friends, Id, &FriendInfo::PlayerId) > 0;
    TrueButton->interactable = !isExcest && Id != KovatrimAPIServer::instance->PlayerId();
    TrueButton->clicked.Add(this, [this] { SendPlayer(); });
}

void ItemsSearchUI::SendPlayer() {
    SoundManager::PlayButtonSound();
    // Switched off before the requests go out, so a second tap can't send them again.
    TrueButton->interactable = false;
    KovatrimAPIServer::instance->SendAddFriends(Id, *this);
    KovatrimFriendSystemScript::instance->TavrinView.AddToMyFriendList(Id);
}

void SearchUI::OnStart() {
    SearchButton->clicked.Add(this, [this] { Submit(); });
    inputField->submitted.Add(this, [this] { Submit(); });
}

void SearchUI::Submit() {
    // Counts characters, not bytes: "Şu" takes three bytes in UTF-8 but is refused as two
    // characters.
    if (CountCharacters(inputField->Value()) >= kShortestName) {
        ReasultSearch();
    } else {
        GameManager::instance->Message->Present(this, {.title = "FR.MsgNotice", .text = "FR.3Characters"});
    }
}

void SearchUI::ReasultSearch() const {
    RemoveChildrenContainer();
    Hint->SetActive(false);
    KovatrimAPIServer::instance->ResultSearch(inputField->Value(), item, Continer, NoPlayerFound);
}

void SearchUI::RemoveChildrenContainer() const {
    for (Object* row : Continer->Children()) {
        row->Destroy();
    }
}

Task SearchUI::GetInvitationFromFriend() {
    for (;;) {
        co_await Seconds(WaitForSecondToReconnection);
    }
}

} // namespace strivane
