#pragma once

#include "server/server_clock.h"
#include "server/store/database.h"
#include "wire/backend.h"

#include <functional>

namespace strivane::server {

/// Whom a valid ticket stands for.
struct Caller {
    std::string player;
    /// The account that the same game was logged in to before, proven by its ticket; else empty.
    std::string predecessor;
};

/// A fresh id for an account or a group: 16 hexadecimal capitals.
std::string NewId();

/// Accounts with their tickets, names and friend lists. Custom ids and tickets are kept as digests only. What breaks
/// a rule throws a Refusal.
class Accounts {
public:
    Accounts(Database& database, ServerClock clock) : _database(database), _clock(clock) {}

    /// Fills in all of the result but its ports. A new account is made only if `mayCreate` allows it.
    LoginResult LogIn(const LoginRequest& request, const std::string& address, const std::string& predecessor,
                      const std::function<bool()>& mayCreate);
    std::optional<Caller> CheckTicket(std::string_view ticket);
    bool HoldsTicketAt(const std::string& player, const std::string& address);

    std::optional<PlayerProfile> Find(const std::string& player);
    PlayerProfile Require(const std::string& player);
    /// The account whose name is this one, once it is in the form in which names are stored (display_name.h).
    AccountInfo RequireByName(const std::string& name);
    /// Whether this is the player's name, once it is in the form in which names are stored.
    bool Bears(const std::string& player, const std::string& name);
    /// Takes the name in the form in which it is stored, and gives that. A name that looks like another player's is
    /// that player's (display_name.h).
    std::string SetName(const std::string& player, const std::string& name);

    std::vector<FriendInfo> Friends(const std::string& player);
    bool Lists(const std::string& player, const std::string& other);
    void AddFriend(const std::string& player, const std::string& other);
    void RemoveFriend(const std::string& player, const std::string& other);

private:
    std::string IssueTicket(const Caller& caller, const std::string& address);

    Database& _database;
    ServerClock _clock;
};

} // namespace strivane::server
