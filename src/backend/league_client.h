#pragma once

#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "wire/web_api.h"

namespace strivane {

/// The client of the league server. It only names what happened; the server counts the points.
class KovatrimAPILeaderBored : public Component {
public:
    static inline Handle<KovatrimAPILeaderBored> instance;

    /// The order that is sent again when the server asks for that, and the race that it belongs to.
    Enums::LeagueOrder LeagueOrder = Enums::LeagueOrder::Login;
    std::string LeagueRace;
    /// The race that the orders sent from now on belong to, so that the server counts each race once however often it
    /// hears of it. Empty before the first race.
    std::string Race;
    float DurationToReconnection = 5;
    /// The size of the group that has just ended, and the player's place in it from 0.
    int MaximumPlayer = 0;
    int IndexPlayer = -1;
    bool GiveGift = false;
    /// The player has a place in a group that has ended. Raised once for each such end, however often it is told.
    Event<> GiveReward;
    /// `DataInitialize::LeaguePlayer` holds a new document.
    Event<> DocumentArrived;

    /// Sends the order for the current race. Its result is owed in place of the loss until the server has answered.
    void ConnectionByLeague(Enums::LeagueOrder Order);
    Task ReConnectionByLeague();
    /// A new race begins: what is sent from now on is about it.
    void BeginRace();
    /// The current race is under way in the league: until its result is told, the store holds it as a loss, so that a
    /// game closed in the middle of it loses it all the same.
    void NoteRaceUnderWay() const;
    /// The current race has this result, which is owed in place of the loss until the server has answered for it.
    void OweResult(Enums::LeagueOrder order) const;
    /// Tells what is owed for the races of which the server has not heard the end, one after another, the oldest first:
    /// the loss of one that was left while it was under way, or the result of one whose word was lost or that ended as
    /// the game was closed. Nothing when nothing is owed, or when it is on its way already.
    void SettleLeftRace();
    /// Acts on a reply of the league server.
    void OnReply(Enums::LeagueOrder answered, const std::string& reply);

    void OnCreated() override { instance = this; }

    STRIVANE_FIELDS(KovatrimAPILeaderBored, DurationToReconnection)

private:
    void Send(Enums::LeagueOrder order, const std::string& race);
    void OnReply(Enums::LeagueOrder answered, const std::string& race, const std::string& reply);
    void OnFailure(const std::string& race);
    void OnLeagueEnd(const std::string& standings);
    void OnDocument(const std::string& reply);

    /// The race whose owed order is on its way from the menu, and whether the league screen waits for the document that
    /// it brings.
    std::string _settling;
    bool _documentAwaited = false;
    /// Whether a race has begun since the owed races were last told.
    bool _raceBegun = false;
};

} // namespace strivane
