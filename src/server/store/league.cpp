/*
 * Keeps the players' league points in SQL tables and answers each order with one string. Apart
 * from an acknowledgement, an order runs through Carry in one transaction: the race is scored in
 * the player's running seat, then the reply is the news of an ended group or else the current
 * group as JSON. A seat is found or made when it is first needed, and a league is opened when the
 * newest has no place. An ended group must first be told and then acknowledged, and its rows stay
 * until all its players have done so.
 */
#include "server/store/league.h"

#include "wire/json.h"

#include <fmt/core.h>

namespace strivane::server {
namespace {

using Order = Enums::LeagueOrder;
using KovatrimLeague::kFullGroup;

// The game's result panel shows these same numbers.
constexpr int kWinPoints = 2;
// Also the most that a refund can give back, since Score notes at most this much when it takes a
// loss.
constexpr int kLossPoints = 1;
/// How many of a player's races are remembered: a repeat comes seconds after the first word, not hundreds of races.
constexpr int kRememberedRaces = 100;

/// Nothing for an order that reports no win.
std::optional<int> PointsOfWin(Order order) {
    // The values are 2, 4 and 6 points. Nothing, rather than 0, lets Score go on to its loss and
    // refund branches.
    switch (order) {
    case Order::UpdateWin:
    case Order::UpdateP:
    case Order::UpdatePWithAds:
        return kWinPoints;
    case Order::UpdatePDouble:
    case Order::UpdatePDoubleWithAds:
        return 2 * kWinPoints;
    case Order::UpdatePTrable:
    case Order::UpdatePTrableWithAds:
        return 3 * kWinPoints;
    default:
        return std::nullopt;
    }
}

/// A race has one result, a win or a loss, and the point that a loss took can be given back once.
const char* KindOf(Order order) {
    // A win and a loss share one kind, so whichever is told first for a race counts and the other
    // is passed over.
    return order == Order::UpdatePOnLose ? "refund" : "result";
}

} // namespace

std::string League::Carry(Order order, const std::string& player, const std::string& race) {
    // Refused before the transaction, so that it neither takes a seat nor opens a league.
    if (order == Order::None) {
        return std::string(web_reply::kOrderRefused);
    }
    std::string reply;
    _database.Transaction([&] {
        // This return leaves only the lambda: the reply stays empty, and the player is not put
        // into a new league by acknowledging the old one.
        if (order == Order::UpdateAgainResult) {
            return Acknowledge(player);
        }
        // Scored first, so that a race which outlasted its league counts in the next.
        if (order != Order::Login && order != Order::UpdateResult && !WasCounted(order, player, race) &&
            Score(order, TakeSeat(player))) {
            // Reached only when Score changed a row. A refund told too early is thus not noted,
            // and can still count when it is told again after its loss.
            Remember(order, player, race);
        }
        // Comes before the current group, so the same news answers every later order until it is
        // acknowledged. Meanwhile races still score, as that was done above.
        const std::optional<std::string> end = TellEnd(player);
        reply = end ? *end : ToJson(Describe(TakeSeat(player).league));
    });
    return reply;
}

// Only the seat's owner changes, so points, wins, losses and an open refund go along. Seats in
// ended leagues stay with the old account.
void League::MoveSeat(const std::string& from, const std::string& to) {
    if (const std::optional<Seat> seat = RunningSeat(from); seat && !RunningSeat(to)) {
        _database.Execute("UPDATE league_seats SET player = ? WHERE id = ?", to, seat->id);
    }
}

// A league runs while `ends` is later than now, and TellEnd takes those with `ends` up to now, so
// at one moment a league is on one side only.
std::optional<League::Seat> League::RunningSeat(const std::string& player) {
    const auto row = _database.Row<std::int64_t, std::int64_t>(
        "SELECT s.id, league FROM league_seats s JOIN leagues l ON l.id = league WHERE player = ? AND ends > ?", player,
        _clock.Stamp());
    return row ? std::optional(Seat{std::get<0>(*row), std::get<1>(*row)}) : std::nullopt;
}

League::Seat League::TakeSeat(const std::string& player) {
    if (const std::optional<Seat> seat = RunningSeat(player)) {
        return *seat;
    }
    // A league is opened only when the one before it is full or over, so no other can have room.
    auto league =
        _database.Value<std::int64_t>("SELECT id FROM leagues l WHERE id = (SELECT max(id) FROM leagues) AND ends > ?"
                                      " AND (SELECT count(*) FROM league_seats WHERE league = l.id) < ?",
                                      _clock.Stamp(), kFullGroup);
    // No league exists yet, the newest is over, or its seats have reached kFullGroup.
    if (!league) {
        league = _database.Value<std::int64_t>("INSERT INTO leagues (ends) VALUES (?) RETURNING id",
                                               _clock.Stamp(_config.period));
    }
    // The table allows a player one seat in a league. This insert cannot clash, because
    // RunningSeat has just found none and the chosen league is running.
    return {*_database.Value<std::int64_t>("INSERT INTO league_seats (league, player) VALUES (?, ?) RETURNING id",
                                           *league, player),
            *league};
}

bool League::Score(Order order, const Seat& seat) {
    // A win also clears the refund, so a point lost earlier can no longer be won back after it.
    if (const std::optional<int> points = PointsOfWin(order)) {
        return _database.Execute(
                   "UPDATE league_seats SET points = points + ?, wins = wins + 1, refund = 0 WHERE id = ?", *points,
                   seat.id) > 0;
    }
    if (order == Order::UpdateLose) {
        // SQL reads the old points on every right-hand side, so the refund is exactly what was
        // taken: 5 points become 4 with a refund of 1, while 0 stays 0 with a refund of 0.
        return _database.Execute("UPDATE league_seats SET points = max(points - ?1, 0), refund = min(points, ?1),"
                                 " losses = losses + 1 WHERE id = ?2",
                                 kLossPoints, seat.id) > 0;
    }
    if (order == Order::UpdatePOnLose) {
        // Only a refund that gives a point back is one: told before its race's loss, it gives none, and counts not.
        return _database.Execute(
                   "UPDATE league_seats SET points = points + refund, refund = 0 WHERE id = ? AND refund > 0",
                   seat.id) > 0;
    }
    return false;
}

bool League::WasCounted(Order order, const std::string& player, const std::string& race) {
    return !race.empty() &&
           _database.Value<int>("SELECT 1 FROM league_orders WHERE player = ? AND race = ? AND kind = ?", player, race,
                                KindOf(order));
}

void League::Remember(Order order, const std::string& player, const std::string& race) {
    if (race.empty()) {
        return;
    }
    // A plain insert, which would fail on a duplicate; Carry asks WasCounted first, in the same
    // transaction.
    _database.Execute("INSERT INTO league_orders (player, race, kind) VALUES (?, ?, ?)", player, race, KindOf(order));
    // Counts rows, not races: a race with both a result and a refund uses two of the places. Once
    // its row is dropped, a race told again would score again.
    _database.Execute("DELETE FROM league_orders WHERE player = ?1 AND rowid NOT IN"
                      " (SELECT rowid FROM league_orders WHERE player = ?1 ORDER BY rowid DESC LIMIT ?2)",
                      player, kRememberedRaces);
}

std::vector<KovatrimLeague::ListPlayer> League::Standings(std::int64_t league) {
    // Ties go to more wins, then fewer losses, then the earlier seat. The order is the ranking by
    // which rewards are dealt and the news is written.
    const auto rows = _database.Rows<int, std::string, std::string, int, int, int>(
        "SELECT s.id, player, name, points, wins, losses FROM league_seats s JOIN accounts a ON a.id = player"
        " WHERE league = ? ORDER BY points DESC, wins DESC, losses, s.id",
        league);
    std::vector<KovatrimLeague::ListPlayer> standings;
    // A smaller size class begins further down the reward list; one equal to kFullGroup begins at
    // index 0. Each row then takes the next reward, and `at` throws if the configured list is too
    // short.
    auto reward = static_cast<std::size_t>(kFullGroup - KovatrimLeague::SizeClass(static_cast<int>(rows.size())));
    for (const auto& [seat, player, name, points, wins, losses] : rows) {
        standings.push_back(
            {seat, player, name, static_cast<int>(league), points, wins, losses, _config.rewards.at(reward++).Id});
    }
    return standings;
}

KovatrimLeague::LeagueClass League::Describe(std::int64_t league) {
    // The league's row must exist, or the dereference has nothing to read; Carry passes the league
    // of a seat it has just taken.
    const std::chrono::seconds left(
        *_database.Value<std::int64_t>("SELECT ends - ? FROM leagues WHERE id = ?", _clock.Stamp(), league));
    return {{static_cast<int>(league), _config.name, FormatTimeSpan(left)}, Standings(league), _config.rewards};
}

std::optional<std::string> League::TellEnd(const std::string& player) {
    // The oldest unacknowledged end comes first, one at a time; a later one waits for its own
    // round.
    const auto ended = _database.Row<std::int64_t, std::int64_t>(
        "SELECT s.id, league FROM league_seats s JOIN leagues l ON l.id = league"
        " WHERE player = ? AND ends <= ? AND NOT acknowledged ORDER BY league LIMIT 1",
        player, _clock.Stamp());
    if (!ended) {
        return std::nullopt;
    }
    const auto [seat, league] = *ended;
    // Acknowledge looks for this mark, so it must be set before the news goes out.
    _database.Execute("UPDATE league_seats SET told = 1 WHERE id = ?", seat);
    // Best first, with an underscore after each: for the ids A and B the league-end word is
    // followed by ":A_B_".
    std::string news = fmt::format("{}:", web_reply::kLeagueEnd);
    for (const KovatrimLeague::ListPlayer& row : Standings(league)) {
        news += row.IdPlayfab + "_";
    }
    return news;
}

void League::Acknowledge(const std::string& player) {
    // Only an end that was told: a repeated acknowledgement must not swallow the next one, and its reward.
    for (const auto& [league] : _database.Rows<std::int64_t>(
             "UPDATE league_seats SET acknowledged = 1 WHERE player = ? AND told RETURNING league", player)) {
        // The league must outlive the first acknowledgement, since the news for its other players
        // is still drawn from its standings.
        _database.Execute("DELETE FROM leagues WHERE id = ?1"
                          " AND NOT EXISTS (SELECT 1 FROM league_seats WHERE league = ?1 AND NOT acknowledged)",
                          league);
    }
}

} // namespace strivane::server
