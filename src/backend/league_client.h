#pragma once

#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "wire/web_api.h"

namespace strivane {

/// The client of the league server. It only names what happened; the server counts the points.
class KovatrimAPILeaderBored : public Component {
public:
    static inline Handle<KovatrimAPILeaderBored> instance;

    /// The order that is sent again when the server asks for that.
    Enums::LeagueOrder LeagueOrder = Enums::LeagueOrder::Login;
    float DurationToReconnection = 5;
    /// The size of the group that has just ended, and the player's place in it from 0.
    int MaximumPlayer = 0;
    int IndexPlayer = -1;
    bool GiveGift = false;
    /// The player has a place in a group that has ended. Raised once for each such end, however often it is told.
    Event<> GiveReward;
    /// `DataInitialize::LeaguePlayer` holds a new document.
    Event<> DocumentArrived;

    void ConnectionByLeague(Enums::LeagueOrder Order);
    Task ReConnectionByLeague();
    /// Acts on a reply of the league server.
    void OnReply(Enums::LeagueOrder answered, const std::string& reply);

    void OnCreated() override { instance = this; }

    STRIVANE_FIELDS(KovatrimAPILeaderBored, DurationToReconnection)

private:
    void OnLeagueEnd(const std::string& standings);
    void OnDocument(const std::string& reply);
};

} // namespace strivane
