#pragma once

#include "server/store/accounts.h"
#include "wire/web_api.h"

namespace strivane::server {

/// The friend requests and challenges that wait for a player: at most one of each from any other player, each for a
/// time.
class FriendInbox {
public:
    FriendInbox(Database& database, Accounts& accounts, ServerClock clock, std::chrono::seconds challengeLife,
                std::chrono::seconds requestLife)
        : _database(database),
          _accounts(accounts),
          _clock(clock),
          _challengeLife(challengeLife),
          _requestLife(requestLife) {}

    KovatrimFriend::APIFriend Read(const std::string& player);
    /// Whether a challenge, or the answer to one, waits between the two, whichever sent it.
    bool Challenged(const std::string& player, const std::string& other);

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
    /// Strangers could otherwise fill a player's requests for good.
    std::chrono::seconds _requestLife;
};

} // namespace strivane::server
