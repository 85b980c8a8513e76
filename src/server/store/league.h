#pragma once

#include "server/config.h"
#include "server/server_clock.h"
#include "server/store/database.h"

namespace strivane::server {

/// The leagues: groups of up to ten players who gather points for one period, which begins with the first of them.
/// The game pays the rewards itself, when it is told how its group has ended.
class League {
public:
    League(Database& database, ServerClock clock, const LeagueConfig& config)
        : _database(database), _clock(clock), _config(config) {}

    static constexpr std::size_t kMaxRaceBytes = 64;

    /// Carries out the order and gives the reply: the news of an ended group, the group as JSON, or nothing. An order
    /// that names its race scores only the first time that the race's result, or a refund that gives a point back, is
    /// told; one that does not, as older games send them, scores each time.
    std::string Carry(Enums::LeagueOrder order, const std::string& player, const std::string& race = {});

    /// Gives the place in a running league to another account, unless that has one too.
    void MoveSeat(const std::string& from, const std::string& to);

private:
    struct Seat {
        std::int64_t id;
        std::int64_t league;
    };

    std::optional<Seat> RunningSeat(const std::string& player);
    Seat TakeSeat(const std::string& player);
    /// Whether the order changed the standings: a refund with nothing to give back does not.
    bool Score(Enums::LeagueOrder order, const Seat& seat);
    /// Whether the race's result, or its refund, has counted already; never for an order that names no race.
    bool WasCounted(Enums::LeagueOrder order, const std::string& player, const std::string& race);
    /// Notes that the race's result, or its refund, has counted.
    void Remember(Enums::LeagueOrder order, const std::string& player, const std::string& race);
    /// Best first.
    std::vector<KovatrimLeague::ListPlayer> Standings(std::int64_t league);
    KovatrimLeague::LeagueClass Describe(std::int64_t league);
    std::optional<std::string> TellEnd(const std::string& player);
    void Acknowledge(const std::string& player);

    Database& _database;
    ServerClock _clock;
    const LeagueConfig& _config;
};

} // namespace strivane::server
