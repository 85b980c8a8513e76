/*
 * Brings two players into one room of the multiplayer service, and reacts when the opponent or the
 * connection is lost. Once connected, a friend match joins a room named after both ids; otherwise
 * a random room for the same city is sought, and opened if none is found. Whoever completes the
 * room announces the match to both phones, while the first arrival waits. What a loss means
 * depends on _stage: before the race the match is given up, during it somebody wins or loses, and
 * afterwards it is ignored.
 */
#include "backend/api_server.h"
#include "backend/league_client.h"
#include "core/game_manager.h"
#include "core/logger.h"
#include "core/panels/message_ui.h"
#include "online/match_room.h"
#include "platform/base/log.h"
#include "platform/services/multiplayer.h"
#include "platform/services/network_view.h"
#include "race/finish/finish_line.h"
#include "race/finish/finish_screen.h"

#include <boost/algorithm/string/case_conv.hpp>
#include <boost/algorithm/string/trim.hpp>

namespace strivane {
namespace {

constexpr const char* kGameVersion = "v1";
constexpr const char* kCityProperty = "Mode";

/// Only players who chose the same city meet.
RoomProperty ChosenCity() {
    return {kCityProperty, GameManager::instance->inGameScene == Enums::Scean::Istanbul ? 2 : 1};
}

/// In lower case, without "0x" and leading zeros.
std::optional<std::string> HexDigits(std::string_view value, std::string_view label) {
    std::string digits = boost::to_lower_copy(boost::trim_copy(std::string(value)));
    // The search for the first digit that counts begins after the prefix: in "0x00ff" it finds
    // index 4, and "ff" remains. For a number of zeros only it finds nothing, the erase takes the
    // whole text, and zero becomes the empty string, which passes the check below.
    digits.erase(0, digits.find_first_not_of('0', digits.starts_with("0x") ? 2 : 0));
    if (digits.find_first_not_of("0123456789abcdef") != std::string::npos) {
        LogError("{} is not a hex string", label);
        return std::nullopt;
    }
    return digits;
}

bool IsRaceDecided() {
    return FinishLineScript::Instance && FinishLineScript::Instance->Trigger;
}

} // namespace

std::optional<int> SyncSceneScript::HexStringCompare(std::string_view value1, std::string_view value2) {
    const auto first = HexDigits(value1, "Value1");
    const auto second = HexDigits(value2, "Value2");
    if (!first || !second) {
        return std::nullopt;
    }
    // With leading zeros gone, the longer number is the greater, so "10" beats "9", which plain
    // text order would reverse. At equal length text order is right, as digits sort before
    // letters. Only the sign of the result has a meaning.
    return first->size() == second->size() ? first->compare(*second) : first->size() > second->size() ? 1 : -1;
}

std::optional<std::string> SyncSceneScript::FriendRoomName(std::string_view ids) {
    // Splits at the first underscore, so the first id must not contain one.
    const std::size_t joint = ids.find('_');
    if (joint == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view first = ids.substr(0, joint);
    const std::string_view second = ids.substr(joint + 1);
    const std::optional<int> order = HexStringCompare(first, second);
    if (!order) {
        return std::nullopt;
    }
    // Each phone may hold the two ids in the opposite order, yet both must arrive at one name, so
    // the greater id goes first. "1a_2b" becomes "2b_1a", and "2b_1a" stays as it is. The ids keep
    // their own spelling; only the comparison ignores case and prefix.
    return *order >= 0 ? std::string(ids) : fmt::format("{}_{}", second, first);
}

void SyncSceneScript::ListenToService() {
    Multiplayer& service = Multiplayer::Get();
    service.connected.Add(this, [this] {
        // ConnectToRoom sets this flag, so a repeated report of the connection does not join a
        // second time.
        if (!OnceConnection) {
            SetStatus("FR.MatchConnected");
            ConnectToRoom();
        }
    });
    service.joinedLobby.Add(this, [this] { SetStatus("FR.MatchInLobby"); });
    service.joinRandomFailed.Add(this, [this] { CreateRandomRoom(); });
    service.joinRoomFailed.Add(this, [this](JoinError) { GiveUp("FR.MatchJoinFailed"); });
    service.joinedRoom.Add(this, [this] { OnJoinedRoom(); });
    service.playerLeft.Add(this, [this](const RoomPlayer& player) {
        KovatrimCore::Logger::Log(player.nickname + " has left the room");
        OnOpponentLeft();
    });
    service.disconnected.Add(this, [this](DisconnectCause) { OnDisconnected(); });
}

void SyncSceneScript::ConnectToService() {
    // In the lobby already, there is no connecting to wait for, so the room is joined directly.
    if (Multiplayer::Get().IsInLobby()) {
        ConnectToRoom();
    } else {
        Multiplayer::Get().Connect(kGameVersion, GameManager::Player.NamePlayer);
    }
}

void SyncSceneScript::ConnectToRoom() {
    OnceConnection = true;
    if (GameManager::instance->GameMode == Enums::GameMode::Friend) {
        JoinFriendRoom();
    } else {
        Multiplayer::Get().JoinRandomRoom({ChosenCity()});
    }
}

void SyncSceneScript::JoinFriendRoom() {
    const auto& challenge = KovatrimAPIServer::instance->SelectedFriend;
    const std::optional<std::string> name = challenge ? FriendRoomName(challenge->Id) : std::nullopt;
    const RoomOptions options{.maxPlayers = kPlayers, .visible = false, .properties = {ChosenCity()}};
    // Either friend may come first: one creates the room and the other joins it. A missing
    // selection, or ids that are not hexadecimal, give no name and end the match here.
    if (!name || !Multiplayer::Get().JoinOrCreateRoom(*name, options)) {
        GiveUp("FR.MatchJoinFailed");
    }
}

void SyncSceneScript::CreateRandomRoom() const {
    SetStatus("FR.MatchCreateRoom");
    // The player's own id as the name keeps the rooms of two searching players apart.
    Multiplayer::Get().JoinOrCreateRoom(
        KovatrimAPIServer::instance->PlayerId(),
        {.maxPlayers = kPlayers, .properties = {ChosenCity()}, .lobbyProperties = {kCityProperty}});
}

void SyncSceneScript::OnJoinedRoom() {
    SetStatus("FR.MatchRoomReady");
    if (Multiplayer::Get().PlayerCount() == kPlayers) {
        _view->Call("LoadSceneGame", RpcTarget::All);
    } else {
        // The first arrival waits for the announcement; when the wait runs out, it pairs by itself
        // if the room is full, or takes a bot unless a friend is expected.
        Run(SyncSceneThenRetrun());
    }
}

void SyncSceneScript::OnOpponentLeft() {
    if (_stage == Stage::Racing) {
        // Set before anything else, so that a connection lost from now on no longer counts as a
        // defeat.
        _stage = Stage::Over;
        if (!IsRaceDecided()) {
            // Won now, though the win is shown and paid only once the player has read of it.
            KovatrimAPILeaderBored::instance->OweResult(FinishGameUIScript::WinningOrder());
            MessageBeforeResult();
        }
    } else if (_stage != Stage::Searching && _stage != Stage::Over) {
        // Someone who leaves during the search changes nothing, but after the pairing the race
        // cannot begin without them.
        GiveUp("FR.MatchOpponentGone");
    }
}

void SyncSceneScript::OnDisconnected() {
    // A race that has its winner needs no service to show the result.
    if (_stage == Stage::Over || IsRaceDecided()) {
        return;
    }
    if (_stage == Stage::Racing) {
        // No reason is passed, because the message that follows tells of the lost match instead.
        GiveUp();
        MessageBeforeLoseConnection();
    } else {
        GiveUp("FR.ConnectionLost");
    }
    SetStatus("FR.MatchDisconnected");
}

void SyncSceneScript::MessageBeforeResult() {
    // The result follows from the OK button alone, so the back key must not close this message.
    GameManager::instance->Message->Present(this, {.title = "FR.MatchWin",
                                                   .text = "FR.OpponentLeft",
                                                   .onOk = [] { FinishLineScript::Instance->WinByDefault(); },
                                                   .backKeyCloses = false});
}

void SyncSceneScript::MessageBeforeLoseConnection() {
    // Presented for the game manager, since GiveUp has already destroyed this room.
    GameManager::instance->Message->Present(GameManager::instance,
                                            {.title = "FR.MatchLose", .text = "FR.ConnectionLost"});
}

} // namespace strivane
