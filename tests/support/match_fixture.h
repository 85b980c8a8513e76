#pragma once

#include "platform/services/match_client.h"
#include "support/eventually.h"
#include "support/test_server.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <deque>

namespace strivane::test {

inline const RoomProperty kSubway{"Mode", 1};
inline const RoomProperty kIstanbul{"Mode", 2};

inline RoomOptions OpenRoom(const RoomProperty& mode, std::uint32_t maxPlayers = 2) {
    return {.maxPlayers = maxPlayers, .properties = {mode}, .lobbyProperties = {"Mode"}};
}

/// A real match client that notes, as text, all that happens to it.
class Phone : public MatchClient, public Entity {
public:
    Phone(const TestServer& server, TestPlayer account, const std::string& nickname, const std::string& version = "v1")
        : player(std::move(account)) {
        connected.Add(this, [this] { Note("connected"); });
        joinedRoom.Add(this, [this] { Note(fmt::format("joined as {} of {}", LocalPlayer()->actor, PlayerCount())); });
        joinRandomFailed.Add(this, [this] { Note("no match"); });
        joinRoomFailed.Add(this, [this](JoinError error) { Note(fmt::format("failed {}", NameOf(error))); });
        playerEntered.Add(this, [this](const RoomPlayer& other) { Note(other.nickname + " entered"); });
        playerLeft.Add(this, [this](const RoomPlayer& other) { Note(other.nickname + " left"); });
        disconnected.Add(this, [this](DisconnectCause why) { Note(fmt::format("disconnected {}", NameOf(why))); });
        Connect({"127.0.0.1", server.MatchPort(), player.ticket}, version, nickname);
    }

    /// Waits for the next thing to happen.
    std::string Next() {
        const bool happened = Eventually([&] {
            Poll();
            return !_notes.empty();
        });
        if (!happened) {
            return "nothing";
        }
        std::string note = std::move(_notes.front());
        _notes.pop_front();
        return note;
    }

    void CallRoom(RpcTarget target, std::string name) {
        Relay(wire::match::Call{.target = target, .name = std::move(name)});
    }

    TestPlayer player;
    wire::match::Call lastCall;
    wire::match::State lastState;

private:
    void Note(std::string note) { _notes.push_back(std::move(note)); }

    void OnRelayed(const wire::match::Call& call, const RoomPlayer& sender) override {
        lastCall = call;
        Note(fmt::format("{} calls {}", sender.nickname, call.name));
    }
    void OnRelayed(const wire::match::Create& create, const RoomPlayer& sender) override {
        Note(fmt::format("{} creates {}", sender.nickname, create.path));
    }
    void OnRelayed(const wire::match::State& state, const RoomPlayer&) override { lastState = state; }

    std::deque<std::string> _notes;
};

/// The real server, and phones on it.
class MatchSetting {
protected:
    /// A new player's phone, in the lobby. The nickname is also the account's name, which is what the others see.
    Phone& InLobby(const std::string& nickname, const std::string& version = "v1") {
        Phone& phone = _phones.emplace_back(server, server.NewPlayer(nickname), nickname, version);
        EXPECT_EQ(phone.Next(), "connected");
        return phone;
    }

    /// A new player's phone, alone in a room of its own.
    Phone& Hosting(const std::string& nickname, const RoomOptions& options = OpenRoom(kSubway)) {
        Phone& phone = InLobby(nickname);
        phone.JoinOrCreateRoom(phone.player.id, options);
        EXPECT_EQ(phone.Next(), "joined as 1 of 1");
        return phone;
    }

    /// A new player's phone, in the room of `host`, which it finds as anyone else does: by the random search.
    Phone& Visiting(Phone& host, const std::string& nickname, const RoomProperty& mode = kSubway) {
        Phone& phone = InLobby(nickname);
        phone.JoinRandomRoom({mode});
        EXPECT_THAT(phone.Next(), testing::StartsWith("joined"));
        EXPECT_EQ(phone.RoomName(), host.RoomName());
        EXPECT_EQ(host.Next(), nickname + " entered");
        return phone;
    }

    TestServer server;

private:
    std::deque<Phone> _phones;
};

} // namespace strivane::test
