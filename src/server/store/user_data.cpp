/*
 * Stores each player's texts as one row per key, and reads them back filtered by who asks. A write
 * goes through in one transaction, which checks each entry before storing it and the whole account
 * at the end.
 */
#include "server/store/user_data.h"

#include "server/refusal.h"

#include <algorithm>

namespace strivane::server {
namespace {

constexpr std::size_t kMaxKeyBytes = 100;
/// Room for the longest cloud save in the widest characters.
constexpr std::size_t kMaxValueBytes = 40'000;
constexpr int kMaxKeys = 100;
// Five values of full size reach this, long before the limit on keys does.
constexpr int kMaxAccountBytes = 200'000;

} // namespace

UserDataMap UserData::Read(const std::string& player, const std::string& reader, const std::vector<std::string>& keys) {
    RequireValid(keys.size() <= kMaxKeys, "A request names at most 100 keys.");
    UserDataMap data;
    for (auto& [key, isPublic, value] : _database.Rows<std::string, int, std::string>(
             "SELECT key, public, value FROM user_data WHERE player = ?1 AND (public OR ?1 = ?2)", player, reader)) {
        // A requested key that is absent or hidden from the reader is simply left out of the
        // result.
        if (keys.empty() || std::ranges::find(keys, key) != keys.end()) {
            data[key] = {std::move(value), isPublic != 0};
        }
    }
    return data;
}

void UserData::Write(const std::string& player, const UpdateUserDataRequest& update) {
    RequireValid(update.Data.size() <= kMaxKeys, "A request names at most 100 keys.");
    _database.Transaction([&] {
        for (const auto& [key, value] : update.Data) {
            RequireValid(!key.empty() && key.size() <= kMaxKeyBytes, "A key has 1 to 100 bytes.");
            RequireValid(value.size() <= kMaxValueBytes, "A value has at most 40,000 bytes.");
            // With OnlyMissing, a key that exists keeps both its value and its public flag;
            // otherwise both are replaced.
            _database.Execute("INSERT INTO user_data VALUES (?1, ?2, ?3, ?4)"
                              " ON CONFLICT DO UPDATE SET public = ?3, value = ?4 WHERE NOT ?5",
                              player, key, update.Public, value, update.OnlyMissing);
        }
        // The cast makes `length` count bytes; on text it would count characters.
        const auto [count, bytes] = *_database.Row<int, int>(
            "SELECT count(*), sum(length(CAST(value AS BLOB))) FROM user_data WHERE player = ?", player);
        // Measured after the writes, so a replaced value counts once, at its new size: 30,000
        // bytes over 40,000 lower the total by 10,000.
        RequireRoom(count <= kMaxKeys && bytes <= kMaxAccountBytes, "An account holds 100 keys and 200,000 bytes.");
    });
}

} // namespace strivane::server
