#pragma once

#include "server/store/accounts.h"
#include "wire/web_api.h"

namespace strivane::server {

/// The friend requests and challenges that wait for a player: at most one of each from any other player.
class FriendInbox {
public:
    FriendInbox(Database& database, Accounts& accounts, ServerClock clock, std::chrono::seconds challengeLife)
        : _database(database), _accounts(accounts), _clock(clock), _challengeLife(challengeLife) {}

    KovatrimFriend::APIFriend Read(const std::string& player);

    /// Carries out an order of `player` about `other`, and gives the reply: a word, or the document as JSON.
    std::string Carry(Enums::FriendAndChallenge order, const std::string& player, const std::string& other,
                      const std::string& city);

private:
    std::string_view Invite(const std::string& player, const std::string& other);
    std::string_view Refuse(const std::string& player, const std::string& other);
    std::string_view Challenge(const std::string& player, const std::string& other, const std::string& city);
    std::string_view Accept(const std::string& player, const std::string& other);
    void DropChallenge(const std::string& receiver, const std::string& sender);

    Database& _database;
    Accounts& _accounts;
    ServerClock _clock;
    std::chrono::seconds _challengeLife;
};

} // namespace strivane::server
