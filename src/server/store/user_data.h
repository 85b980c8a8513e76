#pragma once

#include "server/store/database.h"
#include "wire/backend.h"

namespace strivane::server {

/// The texts that each player keeps by key. What breaks a limit throws a Refusal.
class UserData {
public:
    explicit UserData(Database& database) : _database(database) {}

    /// The keys of `player` that `reader` may see; with no `keys`, all of those.
    UserDataMap Read(const std::string& player, const std::string& reader, const std::vector<std::string>& keys = {});
    void Write(const std::string& player, const UpdateUserDataRequest& update);

private:
    Database& _database;
};

} // namespace strivane::server
