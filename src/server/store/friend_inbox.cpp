/*
 * Passes friend requests and race challenges between players as rows addressed from a sender to a
 * receiver. Carry is the way in for an order: the receiving ones return the waiting rows as a JSON
 * document, while the others change rows in one transaction and return a word. An answer travels
 * as a new row in the opposite direction, which the first sender finds at the next read. Rows
 * older than their kind's life are passed over.
 */
#include "server/store/friend_inbox.h"

#include "server/refusal.h"
#include "wire/json.h"

namespace strivane::server {
namespace {

using Order = Enums::FriendAndChallenge;

constexpr int kMaxWaitingRequests = 100;
constexpr std::size_t kMaxCityBytes = 32;

/// What requests and challenges have in common. The receiver's id comes first in the Id: the challenged player turns
/// it round and the challenger, told "Ready", takes it as it is, so both name the same room.
template <class Entry>
Entry Addressed(const PlayerProfile& receiver, const std::string& sender, const std::string& senderName,
                const std::string& word, std::int64_t sent) {
    // When A challenges B, B reads the Id "B_A"; once B has accepted, A reads "A_B".
    return {.Id = receiver.PlayerId + "_" + sender,
            .PlayFapId = receiver.PlayerId,
            .DisplayName = receiver.DisplayName,
            .PlayFapIdSender = sender,
            .DisplayNameSender = senderName,
            .Order = word,
            .TimeStamp = FormatDateTime(DateTime(std::chrono::seconds(sent)))};
}

} // namespace

// Reading removes nothing, so an entry comes back on each read until an order removes it or its
// life runs out. The joins leave out rows whose sender has no account.
KovatrimFriend::APIFriend FriendInbox::Read(const std::string& player) {
    using std::string;
    const PlayerProfile receiver = _accounts.Require(player);
    KovatrimFriend::APIFriend inbox;
    for (const auto& [sender, name, word, sent] : _database.Rows<string, string, string, std::int64_t>(
             "SELECT sender, name, word, sent FROM friend_requests JOIN accounts ON id = sender"
             " WHERE receiver = ? AND sent > ? ORDER BY friend_requests.rowid",
             player, _clock.Stamp(-_requestLife))) {
        // A refusal only tells the game to drop that friend. From anyone else it would be shown as a request.
        if (word != NameOf(Order::Refuse) || _accounts.Lists(player, sender)) {
            inbox.listfriend.push_back(Addressed<KovatrimFriend::Listfriend>(receiver, sender, name, word, sent));
        }
    }
    for (const auto& [sender, name, word, city, sent] : _database.Rows<string, string, string, string, std::int64_t>(
             "SELECT sender, name, word, city, sent FROM challenges JOIN accounts ON id = sender"
             " WHERE receiver = ? AND sent > ? ORDER BY challenges.rowid",
             player, _clock.Stamp(-_challengeLife))) {
        inbox.Challengefriend.push_back(Addressed<KovatrimFriend::Challengefriend>(receiver, sender, name, word, sent));
        inbox.Challengefriend.back().InGame = city;
    }
    return inbox;
}

// Looks in both directions and at any word, so a challenge still counts once it has turned into a
// 'Ready'. No column is read; that a row exists is the answer.
bool FriendInbox::Challenged(const std::string& player, const std::string& other) {
    return _database
        .Row<>("SELECT 1 FROM challenges WHERE sent > ?3 AND"
               " ((receiver = ?1 AND sender = ?2) OR (receiver = ?2 AND sender = ?1))",
               player, other, _clock.Stamp(-_challengeLife))
        .has_value();
}

std::string FriendInbox::Carry(Order order, const std::string& player, const std::string& other,
                               const std::string& city) {
    if (order == Order::None || order == Order::Receive || order == Order::ReceiveAtStart) {
        return ToJson(Read(player));
    }
    // A word, not the document: the game acts on every document, and would answer an entry twice.
    std::string_view word = web_reply::kDone;
    // The helpers run inside this transaction and must not open their own, as transactions do not
    // nest. A word for failure is an ordinary return, so what was written before it is committed;
    // only a throw rolls back.
    _database.Transaction([&] {
        switch (order) {
        case Order::Invite:
            word = Invite(player, other);
            break;
        case Order::Apply:
            // Clears the other player's row whatever its word, and reports success even if there
            // was none. Friend lists are not touched here.
            _database.Execute("DELETE FROM friend_requests WHERE receiver = ? AND sender = ?", player, other);
            break;
        case Order::Refuse:
            word = Refuse(player, other);
            break;
        case Order::Challenge:
            word = Challenge(player, other, city);
            break;
        case Order::Accept:
        case Order::Ready:
            word = Accept(player, other);
            break;
        case Order::Delete:
            // Delete clears the challenge in both directions; the orders under default clear only
            // the one that the player received.
            DropChallenge(other, player);
            [[fallthrough]];
        default:
            DropChallenge(player, other);
        }
    });
    return std::string(word);
}

// The row is addressed to the other player, with this one as sender. Expired rows go first so that
// they take up no room. The count leaves out the sender's own row: with 100 rows waiting, one of
// them his, it gives 99 and he may ask again, while a newcomer is turned away.
std::string_view FriendInbox::Invite(const std::string& player, const std::string& other) {
    _database.Execute("DELETE FROM friend_requests WHERE receiver = ? AND sent <= ?", other,
                      _clock.Stamp(-_requestLife));
    const auto waiting =
        _database.Value<int>("SELECT count(*) FROM friend_requests WHERE receiver = ? AND sender != ?", other, player);
    if (other == player || !_accounts.Find(other) || waiting >= kMaxWaitingRequests) {
        return web_reply::kFailed;
    }
    // An earlier refusal that was never read would undo the new request.
    _database.Execute("DELETE FROM friend_requests WHERE receiver = ? AND sender = ? AND word = 'Refuse'", player,
                      other);
    // Asking again does not make a request wait any longer.
    _database.Execute("INSERT INTO friend_requests VALUES (?1, ?2, 'Invite', ?3)"
                      " ON CONFLICT DO UPDATE SET word = 'Invite', sent = ?3 WHERE word != 'Invite'",
                      other, player, _clock.Stamp());
    return web_reply::kDone;
}

// If A invited B, B's refusal deletes the row from A to B and writes a 'Refuse' from B to A.
// Without a waiting invitation nothing is written, so nobody can send a refusal unasked.
std::string_view FriendInbox::Refuse(const std::string& player, const std::string& other) {
    if (_database.Execute("DELETE FROM friend_requests WHERE receiver = ? AND sender = ? AND word = 'Invite'", player,
                          other) == 0) {
        return web_reply::kFailed;
    }
    _database.Execute("REPLACE INTO friend_requests VALUES (?, ?, 'Refuse', ?)", other, player, _clock.Stamp());
    return web_reply::kDoneTwice;
}

std::string_view FriendInbox::Challenge(const std::string& player, const std::string& other, const std::string& city) {
    RequireValid(city.size() <= kMaxCityBytes, "InGame has at most 32 bytes.");
    // Both must list each other. This fails with a word, whereas a city that is too long throws.
    // Unlike a repeated request, a repeated challenge starts its life afresh.
    if (!_accounts.Lists(player, other) || !_accounts.Lists(other, player)) {
        return web_reply::kFailed;
    }
    _database.Execute("REPLACE INTO challenges VALUES (?, ?, 'Challenge', ?, ?)", other, player, city, _clock.Stamp());
    return web_reply::kDone;
}

std::string_view FriendInbox::Accept(const std::string& player, const std::string& other) {
    // The city is the stored one: the form's may be left over from an earlier race.
    const auto city = _database.Value<std::string>(
        "SELECT city FROM challenges WHERE receiver = ? AND sender = ? AND word = 'Challenge' AND sent > ?", player,
        other, _clock.Stamp(-_challengeLife));
    // Tests for a missing row, not for an empty city. A second accept ends here, because the first
    // one removed the 'Challenge' row.
    if (!city) {
        return web_reply::kFailed;
    }
    DropChallenge(player, other);
    _database.Execute("REPLACE INTO challenges VALUES (?, ?, 'Ready', ?, ?)", other, player, *city, _clock.Stamp());
    return web_reply::kDoneTwice;
}

// The receiver comes first; swapped arguments would compile and clear the opposite challenge.
// Having nothing to delete is no error.
void FriendInbox::DropChallenge(const std::string& receiver, const std::string& sender) {
    _database.Execute("DELETE FROM challenges WHERE receiver = ? AND sender = ?", receiver, sender);
}

} // namespace strivane::server
