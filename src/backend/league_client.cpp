#include "backend/league_client.h"

#include "backend/api_server.h"
#include "core/const_variable.h"
#include "core/data_initialize.h"
#include "core/game_manager.h"
#include "core/logger.h"
#include "core/store/stored_record.h"
#include "wire/encoding.h"

#include <fmt/core.h>

#include <algorithm>
#include <sstream>

namespace strivane {
namespace {

namespace Logger = KovatrimCore::Logger;

/// The end that has been paid for, until the server has stopped telling it.
constexpr const char* kPaidEndKey = "LeagueEndPaid";
/// Random, so that no two races of a player share one, whichever devices they were played on.
constexpr std::size_t kRaceBytes = 8;
/// The league races of which the server has not yet heard the end, and the order owed for each, "RACE,ORDER,...",
/// oldest first: the race under way with its loss, and those before it with the result that they ended with.
constexpr const char* kOwedRaceKey = "LeagueRaceUnderWay";
/// Well within the races that the server remembers, so that one told late is still known to it if it was counted.
constexpr std::size_t kMostOwed = 32;

/// Whether the order tells how a race ended, rather than asking for the league or giving a point back.
bool IsResult(Enums::LeagueOrder order) {
    using enum Enums::LeagueOrder;
    switch (order) {
    case UpdateWin:
    case UpdateLose:
    case UpdateP:
    case UpdatePDouble:
    case UpdatePTrable:
    case UpdatePWithAds:
    case UpdatePDoubleWithAds:
    case UpdatePTrableWithAds:
        return true;
    default:
        return false;
    }
}

struct OwedRace {
    std::string race;
    Enums::LeagueOrder order = Enums::LeagueOrder::UpdateLose;
};

std::vector<OwedRace> ReadOwedRaces() {
    const std::vector<std::string> parts = GameManager::Scurity.ReadingList(kOwedRaceKey);
    std::vector<OwedRace> owed;
    for (std::size_t i = 0; i < parts.size(); i += 2) {
        if (parts[i].empty()) {
            continue;
        }
        OwedRace race{.race = parts[i]};
        if (i + 1 < parts.size()) {
            race.order = ParseEnum<Enums::LeagueOrder>(parts[i + 1]).value_or(race.order);
        }
        if (!IsResult(race.order)) {
            race.order = Enums::LeagueOrder::UpdateLose;
        }
        owed.push_back(std::move(race));
    }
    return owed;
}

void WriteOwedRaces(const std::vector<OwedRace>& owed) {
    if (owed.empty()) {
        GameManager::Scurity.DeleteData(kOwedRaceKey);
        return;
    }
    std::string list;
    for (const OwedRace& race : owed) {
        list += (list.empty() ? "" : ",") + race.race + "," + std::string(NameOf(race.order));
    }
    GameManager::Scurity.Writing(kOwedRaceKey, list);
}

std::vector<OwedRace>::iterator FindOwed(std::vector<OwedRace>& owed, const std::string& race) {
    return std::ranges::find(owed, race, &OwedRace::race);
}

/// Owes the order for the race, in place of what it owed, or as the newest race owed.
void Owe(const std::string& race, Enums::LeagueOrder order) {
    std::vector<OwedRace> owed = ReadOwedRaces();
    if (const auto it = FindOwed(owed, race); it != owed.end()) {
        it->order = order;
    } else {
        owed.push_back({.race = race, .order = order});
        if (owed.size() > kMostOwed) {
            owed.erase(owed.begin());
        }
    }
    WriteOwedRaces(owed);
}

} // namespace

void KovatrimAPILeaderBored::ConnectionByLeague(Enums::LeagueOrder Order) {
    if (Order == Enums::LeagueOrder::Login && !_settling.empty()) {
        // The order on its way brings the league back, with that race counted.
        _documentAwaited = true;
        return;
    }
    OweResult(Order);
    Send(Order, Race);
}

Task KovatrimAPILeaderBored::ReConnectionByLeague() {
    co_await Seconds(DurationToReconnection);
    // The same race as the first time, so that the server can tell whether it has already counted it.
    Send(LeagueOrder, LeagueRace);
}

void KovatrimAPILeaderBored::BeginRace() {
    Race = RandomToken(kRaceBytes);
    _raceBegun = true;
}

void KovatrimAPILeaderBored::NoteRaceUnderWay() const {
    // Written in this frame, and so on the disk before the race can be left.
    if (!Race.empty() && !DataInitialize::Get().SettingGame.URLLeague.empty()) {
        Owe(Race, Enums::LeagueOrder::UpdateLose);
    }
}

void KovatrimAPILeaderBored::OweResult(Enums::LeagueOrder order) const {
    if (std::vector<OwedRace> owed = ReadOwedRaces(); IsResult(order) && FindOwed(owed, Race) != owed.end()) {
        Owe(Race, order);
    }
}

void KovatrimAPILeaderBored::SettleLeftRace() {
    const std::vector<OwedRace> owed = ReadOwedRaces();
    // One at a time, the oldest first; the answer to one tells the next.
    if (owed.empty() || !_settling.empty() || DataInitialize::Get().SettingGame.URLLeague.empty()) {
        return;
    }
    _raceBegun = false;
    const OwedRace& first = owed.front();
    Logger::Log(fmt::format("The league race {} ended without the server hearing of it, and is told as {}", first.race,
                            NameOf(first.order)));
    _settling = first.race;
    // With the race's own id, so that the server counts nothing if it has heard of the race after all.
    Send(first.order, first.race);
}

void KovatrimAPILeaderBored::Send(Enums::LeagueOrder order, const std::string& race) {
    const std::string& address = DataInitialize::Get().SettingGame.URLLeague;
    if (address.empty()) {
        return;
    }
    LeagueOrder = order;
    LeagueRace = race;
    const KovatrimAPIServer& server = *KovatrimAPIServer::instance;
    Form form{
        {"PlayFapId", server.PlayerId()}, {"DisplayName", server.DisplayName()}, {"Order", std::string(NameOf(order))}};
    if (!race.empty()) {
        form.AddField("Race", race);
    }
    KovatrimAPIServer::SubServer(
        this, address, form, [this, order, race](const std::string& reply) { OnReply(order, race, reply); },
        [this, race] { OnFailure(race); });
}

void KovatrimAPILeaderBored::OnReply(Enums::LeagueOrder answered, const std::string& race, const std::string& reply) {
    // Asked to repeat it, the server has not counted it yet; any other answer means that it has, now or before.
    if (reply != web_reply::kRepeatOrder && IsResult(answered)) {
        if (std::vector<OwedRace> owed = ReadOwedRaces(); FindOwed(owed, race) != owed.end()) {
            owed.erase(FindOwed(owed, race));
            WriteOwedRaces(owed);
        }
    }
    if (!_settling.empty() && race == _settling && reply != web_reply::kRepeatOrder) {
        _settling.clear();
        if (!_raceBegun && !ReadOwedRaces().empty()) {
            // The next, unless a race has begun since, whose loss is owed only while it lasts.
            SettleLeftRace();
        } else if (std::exchange(_documentAwaited, false) && (reply.empty() || reply == web_reply::kOrderRefused)) {
            // A reply without the league, and the league screen still waiting for it.
            ConnectionByLeague(Enums::LeagueOrder::Login);
        }
    }
    OnReply(answered, reply);
}

void KovatrimAPILeaderBored::OnFailure(const std::string& race) {
    // What is owed stays so, and is told at the next start.
    if (!_settling.empty() && race == _settling) {
        _settling.clear();
        if (std::exchange(_documentAwaited, false)) {
            ConnectionByLeague(Enums::LeagueOrder::Login);
        }
    }
}

void KovatrimAPILeaderBored::OnReply(Enums::LeagueOrder answered, const std::string& reply) {
    if (reply == web_reply::kRepeatOrder) {
        Run(ReConnectionByLeague());
    } else if (reply == web_reply::kOrderRefused) {
        Logger::Log(reply);
    } else if (reply.find(web_reply::kLeagueEnd) != std::string::npos && !reply.starts_with('{')) {
        // A document is never taken for an end, whatever a player in it is called.
        if (const std::size_t colon = reply.find(':'); colon != std::string::npos) {
            OnLeagueEnd(reply.substr(colon + 1));
        }
    } else if (!reply.empty()) {
        OnDocument(reply);
    } else if (answered == Enums::LeagueOrder::UpdateAgainResult) {
        GameManager::Scurity.DeleteData(kPaidEndKey);
    }
}

void KovatrimAPILeaderBored::OnLeagueEnd(const std::string& standings) {
    if (const int players = static_cast<int>(std::ranges::count(standings, '_'));
        players <= KovatrimLeague::kFullGroup) {
        MaximumPlayer = KovatrimLeague::SizeClass(players);
    }
    bool placed = false;
    std::istringstream ids(standings);
    std::string id;
    for (int place = 0; std::getline(ids, id, '_'); ++place) {
        if (id == KovatrimAPIServer::instance->PlayerId()) {
            IndexPlayer = place;
            placed = true;
        }
    }
    if (placed && GameManager::Scurity.Reading(kPaidEndKey) != standings) {
        GameManager::Scurity.Writing(kPaidEndKey, standings);
        GiveReward.Raise();
    }
    ConnectionByLeague(Enums::LeagueOrder::UpdateAgainResult);
    LeagueOrder = Enums::LeagueOrder::Login;
    Run(ReConnectionByLeague());
}

void KovatrimAPILeaderBored::OnDocument(const std::string& reply) {
    std::optional<KovatrimLeague::LeagueClass> document = FromJson<KovatrimLeague::LeagueClass>(reply);
    if (!document) {
        Logger::LogError("The reply of /League.aspx is not a league document");
        return;
    }
    DataInitialize& data = DataInitialize::Get();
    data.LeaguePlayer = std::move(*document);
    GameManager::Scurity.DeleteData(kPaidEndKey);
    // Only the first rewards are ever kept; a document without any must not take their place.
    if (data.RewardLeaguePlayer.Rewarded.empty()) {
        data.RewardLeaguePlayer = {data.LeaguePlayer.Rewarded};
        WriteStoredRecord(ConstVariable::BackEnd::RewardLeaguePlayer, data.RewardLeaguePlayer);
    }
    DocumentArrived.Raise();
}

} // namespace strivane
