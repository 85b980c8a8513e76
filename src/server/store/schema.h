#pragma once

namespace strivane::server {

class Database;

/// Brings every stored name into the form of the rule on names, once (accounts.cpp).
void RewriteNames(Database& database);

inline constexpr int kSchemaVersion = 3;

/// The tables of the first version, which the upgrades below then bring up to `kSchemaVersion`, a new file as an old
/// one, so that each table is written down once. Times are seconds since 1970. Where order matters and no column gives
/// it, it is that of the rowid.
inline constexpr char kSchema[] = R"(
CREATE TABLE accounts (
    id TEXT PRIMARY KEY,
    login_digest TEXT NOT NULL UNIQUE,
    name TEXT UNIQUE COLLATE NOCASE,
    country TEXT NOT NULL DEFAULT ''
);

-- `predecessor` is the account whose ticket the login showed, if any.
CREATE TABLE tickets (
    digest TEXT PRIMARY KEY,
    player TEXT NOT NULL REFERENCES accounts,
    predecessor TEXT NOT NULL,
    address TEXT NOT NULL,
    expires INTEGER NOT NULL
);
CREATE INDEX tickets_by_player ON tickets (player);

CREATE TABLE user_data (
    player TEXT NOT NULL REFERENCES accounts,
    key TEXT NOT NULL,
    public INTEGER NOT NULL,
    value TEXT NOT NULL,
    PRIMARY KEY (player, key)
);

CREATE TABLE friends (
    player TEXT NOT NULL REFERENCES accounts,
    friend TEXT NOT NULL REFERENCES accounts,
    PRIMARY KEY (player, friend)
);

CREATE TABLE friend_requests (
    receiver TEXT NOT NULL REFERENCES accounts,
    sender TEXT NOT NULL REFERENCES accounts,
    word TEXT NOT NULL,
    sent INTEGER NOT NULL,
    PRIMARY KEY (receiver, sender)
);

CREATE TABLE challenges (
    receiver TEXT NOT NULL REFERENCES accounts,
    sender TEXT NOT NULL REFERENCES accounts,
    word TEXT NOT NULL,
    city TEXT NOT NULL,
    sent INTEGER NOT NULL,
    PRIMARY KEY (receiver, sender)
);

CREATE TABLE leagues (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    ends INTEGER NOT NULL
);

-- `refund` is what a video would give back for the last race.
CREATE TABLE league_seats (
    id INTEGER PRIMARY KEY,
    league INTEGER NOT NULL REFERENCES leagues ON DELETE CASCADE,
    player TEXT NOT NULL REFERENCES accounts,
    points INTEGER NOT NULL DEFAULT 0,
    wins INTEGER NOT NULL DEFAULT 0,
    losses INTEGER NOT NULL DEFAULT 0,
    refund INTEGER NOT NULL DEFAULT 0,
    told INTEGER NOT NULL DEFAULT 0,
    acknowledged INTEGER NOT NULL DEFAULT 0,
    UNIQUE (league, player)
);
CREATE INDEX league_seats_by_player ON league_seats (player);

CREATE TABLE entity_groups (
    id TEXT PRIMARY KEY,
    name TEXT NOT NULL UNIQUE,
    owner TEXT NOT NULL REFERENCES accounts
);

-- `standing` is 'invited', 'applied' or 'member'.
CREATE TABLE group_members (
    entity_group TEXT NOT NULL REFERENCES entity_groups ON DELETE CASCADE,
    player TEXT NOT NULL REFERENCES accounts,
    standing TEXT NOT NULL,
    PRIMARY KEY (entity_group, player)
);
CREATE INDEX group_members_by_player ON group_members (player);

PRAGMA user_version = 1;
)";

/// What brings a file of each earlier version up to the next.
struct Upgrade {
    const char* script;
    /// What SQL cannot do, run after the script and in the same transaction.
    void (*rewrite)(Database&) = nullptr;
};

/// The upgrades, from version 1 on.
inline constexpr Upgrade kUpgrades[] = {
    {R"(
-- The races whose result or refund has been counted, each once; `kind` is 'result' or 'refund'. A player's newest only.
CREATE TABLE league_orders (
    player TEXT NOT NULL REFERENCES accounts,
    race TEXT NOT NULL,
    kind TEXT NOT NULL,
    PRIMARY KEY (player, race, kind)
);
PRAGMA user_version = 2;
)"},
    {R"(
-- The keys by which names are compared (display_name.h), each unique. A name is stored in the form of the rule, which
-- the rewrite then brings every name into; one that collides with another or falls short of the rule becomes the
-- game's guest name.
ALTER TABLE accounts ADD COLUMN name_key TEXT;
ALTER TABLE accounts ADD COLUMN name_shape TEXT;
CREATE UNIQUE INDEX accounts_by_name_key ON accounts (name_key);
CREATE UNIQUE INDEX accounts_by_name_shape ON accounts (name_shape);
PRAGMA user_version = 3;
)",
     &RewriteNames},
};

} // namespace strivane::server
