/*
 * Keeps accounts, login tickets and friend lists in the database, and throws a Refusal where a
 * request breaks a rule. A login finds or makes the account by the digest of its CustomId and
 * issues a ticket, which later requests trade for the caller it stands for. Names pass through a
 * cleaned form with a key and a shape before they are stored or searched. Friend lists run one
 * way: listing a player changes nothing in that player's own list.
 */
#include "server/store/accounts.h"

#include "server/refusal.h"
#include "server/store/display_name.h"
#include "server/store/schema.h"
#include "wire/encoding.h"
#include "wire/entity_groups.h"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace strivane::server {
namespace {

constexpr std::size_t kIdBytes = 8;
constexpr std::size_t kTicketBytes = 32;
constexpr std::chrono::days kTicketLife{30};
/// Enough for every device of one player. A login beyond it retires the oldest.
constexpr int kTicketsPerAccount = 16;
constexpr std::size_t kMaxCustomId = 200;
constexpr int kMaxFriends = 500;
/// As many as the game's guest names have, and as many as the MD5 of an id has.
constexpr std::size_t kGuestDigits = 5;
constexpr std::size_t kMaxGuestDigits = 32;

// Marked as never returning, so callers may use their optional right after the check that leads
// here.
[[noreturn]] void RefuseUnknownAccount() {
    throw Refusal(Status::NotFound, "AccountNotFound", "There is no such account.");
}

bool IsCountryCode(std::string_view code) {
    return code.size() == 2 && std::ranges::all_of(code, [](char c) { return c >= 'A' && c <= 'Z'; });
}

} // namespace

std::string NewId() {
    std::string id = RandomToken(kIdBytes);
    // The character is taken as unsigned because std::toupper is undefined for negative values.
    std::ranges::transform(id, id.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return id;
}

LoginResult Accounts::LogIn(const LoginRequest& request, const std::string& address, const std::string& predecessor,
                            const std::function<bool()>& mayCreate) {
    // The limit counts bytes, so a CustomId outside ASCII reaches it with fewer than 200
    // characters.
    RequireValid(!request.CustomId.empty() && request.CustomId.size() <= kMaxCustomId,
                 "A CustomId has 1 to 200 bytes.");
    RequireValid(request.CountryCode.empty() || IsCountryCode(request.CountryCode), "A CountryCode is two capitals.");
    const std::string digest = Sha256Hex(request.CustomId);

    LoginResult result;
    // One transaction holds the lookup, the new account and its ticket, so that a failure on the
    // way does not leave an account without the ticket of the login that made it.
    _database.Transaction([&] {
        const auto known = _database.Value<std::string>("SELECT id FROM accounts WHERE login_digest = ?", digest);
        if (!known && !request.CreateAccount) {
            RefuseUnknownAccount();
        }
        // The order matters: mayCreate is asked only when the account is unknown and may be
        // created, so a login to an existing account never consults it.
        RequireRoom(known || mayCreate(), "This address has made as many accounts as it may for now.");
        result.NewlyCreated = !known;
        result.PlayerId = known ? *known : NewId();
        if (!known) {
            _database.Execute("INSERT INTO accounts (id, login_digest) VALUES (?, ?)", result.PlayerId, digest);
        }
        // A login without a country leaves the stored one as it was.
        if (!request.CountryCode.empty()) {
            _database.Execute("UPDATE accounts SET country = ? WHERE id = ?", request.CountryCode, result.PlayerId);
        }
        result.Ticket = IssueTicket({result.PlayerId, predecessor}, address);
    });
    result.Entity = {result.PlayerId, std::string(kPlayerEntityType)};
    return result;
}

// Only the digest is stored. The ticket itself exists just in the returned string and cannot be
// read back from the database.
std::string Accounts::IssueTicket(const Caller& caller, const std::string& address) {
    std::string ticket = RandomToken(kTicketBytes);
    _database.Execute("INSERT INTO tickets VALUES (?, ?, ?, ?, ?)", Sha256Hex(ticket), caller.player,
                      caller.predecessor, address, _clock.Stamp(kTicketLife));
    // Skips the player's 16 newest rows and deletes the rest; LIMIT -1 means no limit and is there
    // because SQLite takes OFFSET only after a LIMIT. A player with 16 tickets has 17 after the
    // insert, and the oldest goes. Expired tickets count among them.
    _database.Execute("DELETE FROM tickets WHERE rowid IN"
                      " (SELECT rowid FROM tickets WHERE player = ? ORDER BY rowid DESC LIMIT -1 OFFSET ?)",
                      caller.player, kTicketsPerAccount);
    return ticket;
}

// A ticket stops working at the very moment of its expiry stamp. Unknown and expired tickets give
// the same empty answer.
std::optional<Caller> Accounts::CheckTicket(std::string_view ticket) {
    const auto row = _database.Row<std::string, std::string>(
        "SELECT player, predecessor FROM tickets WHERE digest = ? AND expires > ?", Sha256Hex(ticket), _clock.Stamp());
    return row ? std::optional(Caller{std::get<0>(*row), std::get<1>(*row)}) : std::nullopt;
}

// Any unexpired ticket of the player will do. The address is compared as text, so it must be
// written just as it was when the ticket was issued.
bool Accounts::HoldsTicketAt(const std::string& player, const std::string& address) {
    return _database
        .Row<>("SELECT 1 FROM tickets WHERE player = ? AND address = ? AND expires > ?", player, address,
               _clock.Stamp())
        .has_value();
}

std::optional<PlayerProfile> Accounts::Find(const std::string& player) {
    const auto row = _database.Row<std::string, std::string>("SELECT name, country FROM accounts WHERE id = ?", player);
    if (!row) {
        return std::nullopt;
    }
    const auto& [name, country] = *row;
    PlayerProfile profile{player, name};
    // An account without a country has an empty list of locations, not a location with an empty
    // code.
    if (!country.empty()) {
        profile.Locations.push_back({country});
    }
    return profile;
}

PlayerProfile Accounts::Require(const std::string& player) {
    std::optional<PlayerProfile> profile = Find(player);
    if (!profile) {
        RefuseUnknownAccount();
    }
    return std::move(*profile);
}

// The name is cleaned first, so untidy input can still find its account, and input that cannot be
// cleaned counts as an unknown account. The binary comparison then drops a match that equals the
// stored name only under the column's own collation.
AccountInfo Accounts::RequireByName(const std::string& name) {
    const std::optional<StoredName> searched = CleanedName(name);
    if (!searched) {
        RefuseUnknownAccount();
    }
    // The first comparison is the one that the index serves.
    const auto id = _database.Value<std::string>("SELECT id FROM accounts WHERE name = ?1 AND name = ?1 COLLATE BINARY",
                                                 searched->text);
    if (!id) {
        RefuseUnknownAccount();
    }
    return {*id, searched->text};
}

bool Accounts::Bears(const std::string& player, const std::string& name) {
    const std::string own = Require(player).DisplayName;
    const std::optional<StoredName> stored = CleanedName(name);
    // The raw comparison comes first, so a stored name matches itself even if cleaning would alter
    // or reject it.
    return name == own || (stored && stored->text == own);
}

// Asking again for one's own name succeeds, since a row does not conflict with itself. The player
// must exist, because no changed row is read as a name already taken.
std::string Accounts::SetName(const std::string& player, const std::string& name) {
    const std::optional<StoredName> stored = AskedName(name);
    RequireValid(stored.has_value(),
                 "A DisplayName has 3 to 40 characters once its spaces are tidied, at least 3 of them "
                 "visible, and none that is hidden, private, unassigned or a stray mark.");
    // Each of the three is unique, so that a look-alike of another's name changes nothing.
    if (_database.Execute("UPDATE OR IGNORE accounts SET name = ?, name_key = ?, name_shape = ? WHERE id = ?",
                          stored->text, stored->key, stored->shape, player) == 0) {
        throw Refusal(Status::Conflict, "NameNotAvailable", "Another player has this name.");
    }
    return stored->text;
}

// The friends come in the order they were added, and the join leaves out any whose account is
// gone.
std::vector<FriendInfo> Accounts::Friends(const std::string& player) {
    std::vector<FriendInfo> friends;
    for (auto& [id, name] : _database.Rows<std::string, std::string>(
             "SELECT id, name FROM friends JOIN accounts ON id = friend WHERE player = ? ORDER BY friends.rowid",
             player)) {
        friends.push_back({std::move(id), std::move(name)});
    }
    return friends;
}

bool Accounts::Lists(const std::string& player, const std::string& other) {
    return _database.Row<>("SELECT 1 FROM friends WHERE player = ? AND friend = ?", player, other).has_value();
}

void Accounts::AddFriend(const std::string& player, const std::string& other) {
    RequireValid(other != player, "Players cannot add themselves.");
    Require(other);
    // Adding a listed friend again does nothing, even when the list is full. Otherwise a count of
    // 499 admits one more and 500 is refused.
    if (!Lists(player, other)) {
        RequireRoom(_database.Value<int>("SELECT count(*) FROM friends WHERE player = ?", player) < kMaxFriends,
                    "A list holds 500 friends.");
        _database.Execute("INSERT INTO friends VALUES (?, ?)", player, other);
    }
}

// Removes one direction only; a friend who was not listed is no error.
void Accounts::RemoveFriend(const std::string& player, const std::string& other) {
    _database.Execute("DELETE FROM friends WHERE player = ? AND friend = ?", player, other);
}

// Works out every new name in memory before it writes any: it cleans the names, lets the older
// accounts claim theirs, then finds guest names for the rest. Accounts without a name are not read
// and stay nameless. It opens no transaction itself, so the clearing and the updates are atomic
// only within one of the caller's.
void RewriteNames(Database& database) {
    struct Named {
        std::string id;
        std::optional<StoredName> name;
    };
    std::vector<Named> accounts;
    // Where two names are one, the older account keeps it: it was shown under that name first, whether or not it was
    // stored in its form, and the other took what looked like it. Guest names come last, so that none takes a name
    // that a player chose.
    for (auto& [id, name] : database.Rows<std::string, std::string>(
             "SELECT id, name FROM accounts WHERE name IS NOT NULL ORDER BY rowid")) {
        accounts.push_back({std::move(id), CleanedName(name)});
    }
    std::set<std::string> keys;
    std::set<std::string> shapes;
    // Claims a name only if both its key and its shape are free, and records neither otherwise, so
    // a failed try blocks nobody.
    const auto take = [&](const StoredName& name) {
        if (keys.contains(name.key) || shapes.contains(name.shape)) {
            return false;
        }
        keys.insert(name.key);
        shapes.insert(name.shape);
        return true;
    };
    // This pass must finish before guest names are handed out. A name that could not be cleaned is
    // empty already and claims nothing.
    for (Named& account : accounts) {
        if (account.name && !take(*account.name)) {
            account.name.reset();
        }
    }
    for (Named& account : accounts) {
        // A name that somebody holds already makes the guest name one digit longer.
        for (std::size_t digits = kGuestDigits; !account.name; ++digits) {
            std::optional<StoredName> guest = AskedName(GuestName(account.id, digits));
            // Lengths 5 to 32 are tried in turn, so an account whose 5-digit name is held gets the
            // 6-digit one if that is free; at 33 the whole rewrite fails.
            if (!guest || digits > kMaxGuestDigits) {
                throw std::runtime_error("no guest name is left for account " + account.id);
            }
            if (take(*guest)) {
                account.name = std::move(guest);
            }
        }
    }
    // All at once, so that no name is held twice on the way.
    database.Execute("UPDATE accounts SET name = NULL");
    // Each account has a name by now, since the loop above ends with one or throws, so the
    // optional can be read unchecked.
    for (const Named& account : accounts) {
        database.Execute("UPDATE accounts SET name = ?, name_key = ?, name_shape = ? WHERE id = ?", account.name->text,
                         account.name->key, account.name->shape, account.id);
    }
}

} // namespace strivane::server
