#include "backend/league_client.h"

#include "backend/api_server.h"
#include "core/const_variable.h"
#include "core/data_initialize.h"
#include "core/game_manager.h"
#include "core/logger.h"
#include "core/store/stored_record.h"
#include "wire/encoding.h"

#include <algorithm>
#include <sstream>

namespace strivane {
namespace {

namespace Logger = KovatrimCore::Logger;

/// The end that has been paid for, until the server has stopped telling it.
constexpr const char* kPaidEndKey = "LeagueEndPaid";
/// Random, so that no two races of a player share one, whichever devices they were played on.
constexpr std::size_t kRaceBytes = 8;

} // namespace

void KovatrimAPILeaderBored::ConnectionByLeague(Enums::LeagueOrder Order) {
    Send(Order, Race);
}

Task KovatrimAPILeaderBored::ReConnectionByLeague() {
    co_await Seconds(DurationToReconnection);
    // The same race as the first time, so that the server can tell whether it has already counted it.
    Send(LeagueOrder, LeagueRace);
}

void KovatrimAPILeaderBored::BeginRace() {
    Race = RandomToken(kRaceBytes);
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
    KovatrimAPIServer::SubServer(this, address, form,
                                 [this, order](const std::string& reply) { OnReply(order, reply); });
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
