/*
 * Plays the game's form pages for names, friends, leagues and the start-up document as logged-in
 * players, and checks both the answers and what other players then see. Orders go out as form
 * fields, and the replies are either short fixed texts, compared letter for letter in the server's
 * own spelling, or JSON that is parsed into the wire types. Each test starts with a new server and
 * two new players. Many stop, kill or restart that server midway, to show that a result was stored
 * or to move its clock past a deadline.
 */
#include "support/test_server.h"
#include "wire/date_time.h"
#include "wire/web_api.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <deque>
#include <tuple>

namespace strivane::test {
namespace {

using namespace std::chrono_literals;
using KovatrimFriend::APIFriend;
using KovatrimLeague::LeagueClass;
using testing::_;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

// A client that is logged in as soon as it exists, with its name serving as both device id and
// display name. The helpers fill in the player's own id, so a test names only the order and the
// other side.
struct WebPlayer : TestClient {
    WebPlayer(const TestServer& server, const std::string& name) : TestClient(server.Url()) { LogIn(name, name); }

    std::string Tell(const std::string& order, const std::string& other, const std::string& city = "") {
        // The display name sent is false on purpose: the inboxes must show "Ada" and "Bea", which
        // the server can take only from the accounts.
        return Post("/Friends.aspx", {{"PlayFapId", PlayerId()},
                                      {"DisplayName", "Forged"},
                                      {"PlayFapIdSender", other},
                                      {"InGame", city},
                                      {"Order", order}})
            .text;
    }
    // Throws when the answer is not the expected JSON, so a refusal fails the test here instead of
    // passing for an empty inbox.
    APIFriend Inbox() { return FromJson<APIFriend>(Tell("Receive", "None")).value(); }

    std::string League(const std::string& order, const std::string& race = "") {
        Form form{{"PlayFapId", PlayerId()}, {"Order", order}};
        // Without a race the field is left out altogether, which is how older games send their
        // orders.
        if (!race.empty()) {
            form.AddField("Race", race);
        }
        return Post("/League.aspx", form).text;
    }
    // The answer to a league order is the group after that order, so passing "UpdateP" both scores
    // and shows the result. While a league's end waits to be acknowledged the answer is not JSON,
    // and this throws.
    LeagueClass Group(const std::string& order = "Login") { return FromJson<LeagueClass>(League(order)).value(); }
};

// The server is declared first because the players log in to it as they are built. The ids are
// copies, so they keep naming the first accounts even after a client logs in to another one.
class WebApi : public testing::Test {
protected:
    TestServer server{"league: {periodSeconds: 86400}"};
    WebPlayer ada{server, "Ada"};
    WebPlayer bea{server, "Bea"};
    const std::string adaId = ada.PlayerId();
    const std::string beaId = bea.PlayerId();
};

TEST_F(WebApi, EveryPageServesOnlyTheAccountOfItsTicket) {
    TestClient stranger(server.Url());
    const std::pair<std::string, std::string> pages[] = {{"/API.aspx", ""},
                                                         {"/UpdatePlayerName.aspx", "Update"},
                                                         {"/Friends.aspx", "Receive"},
                                                         {"/League.aspx", "Login"}};
    for (const auto& [page, order] : pages) {
        // The same form goes out under three tickets: the owner's, another player's and none. Only
        // the ticket can therefore account for the different statuses.
        const Form form{{"PlayFapId", adaId}, {"DisplayName", "Ada"}, {"Order", order}};
        EXPECT_EQ(ada.Post(page, form).status, 200) << page;
        EXPECT_EQ(bea.Post(page, form).status, 403) << page;
        EXPECT_EQ(stranger.Post(page, form).status, 401) << page;
    }
    EXPECT_EQ(ada.Post("/League.aspx", {{"PlayFapId", adaId}, {"Order", "Cheat"}}).status, 400);
    EXPECT_EQ(stranger.Post("/Connection.aspx", {{"Value1", "1"}}).text, "Connection");
}

TEST_F(WebApi, ARaceCountsOnceInTheLeagueHoweverOftenItIsTold) {
    // Looks a player up by id, as the group may list others before them. Asking for the group
    // scores nothing, and -1 marks a player who is absent, a value that no standing here has.
    const auto standing = [](WebPlayer& player) {
        const auto rows = player.Group().ListPlayer;
        const auto own = std::ranges::find(rows, player.PlayerId(), &KovatrimLeague::ListPlayer::IdPlayfab);
        return own != rows.end() ? std::tuple(own->P, own->Win, own->Lose) : std::tuple(-1, -1, -1);
    };
    ada.League("UpdateP", "first");
    ada.League("UpdateP", "first");
    ada.League("UpdateLose", "first");
    EXPECT_EQ(standing(ada), std::tuple(2, 1, 0)) << "a race has one result";
    // The loss takes a point, 2 to 1, and its refund gives it back, 1 to 2; the second refund
    // finds nothing left to return. The loss itself stays counted.
    ada.League("UpdateLose", "second");
    ada.League("UpdatePOnLose", "second");
    ada.League("UpdatePOnLose", "second");
    EXPECT_EQ(standing(ada), std::tuple(2, 1, 1));
    bea.League("UpdatePDouble", "first");
    EXPECT_EQ(standing(bea), std::tuple(4, 1, 0)) << "each player's races are their own";

    // Older games name no race, and each of their orders counts.
    ada.League("UpdateP");
    ada.League("UpdateP");
    EXPECT_EQ(standing(ada), std::tuple(6, 3, 1));

    // Races already counted must be known from storage after a restart, or this repeat would score
    // again.
    server.Stop();
    server.Start();
    ada.League("UpdateP", "first");
    EXPECT_EQ(standing(ada), std::tuple(6, 3, 1));
    EXPECT_EQ(
        ada.Post("/League.aspx", {{"PlayFapId", adaId}, {"Order", "UpdateP"}, {"Race", std::string(65, 'r')}}).status,
        400);
}

TEST_F(WebApi, ARefundToldBeforeItsRacesLossGivesNothingAndCountsOnlyOnceItGivesThePointBack) {
    const auto points = [&] { return ada.Group().ListPlayer.at(0).P; };
    ada.League("UpdateP", "won");
    // A refund for a race with no recorded loss changes nothing and is not used up either, so the
    // same order still works after the loss arrives.
    ada.League("UpdatePOnLose", "lost");
    EXPECT_EQ(points(), 2) << "there is nothing to give back yet";
    ada.League("UpdateLose", "lost");
    EXPECT_EQ(points(), 1);
    ada.League("UpdatePOnLose", "lost");
    EXPECT_EQ(points(), 2) << "the refund comes now that the race has lost its point";
    ada.League("UpdatePOnLose", "lost");
    server.Stop();
    server.Start();
    ada.League("UpdatePOnLose", "lost");
    ada.League("UpdateLose", "lost");
    EXPECT_THAT(ada.Group().ListPlayer, ElementsAre(FieldsAre(_, adaId, "Ada", _, 2, 1, 1, _)))
        << "the race's one refund and one result are spent";
}

TEST_F(WebApi, AFileOfTheFirstVersionKeepsItsLeagueAndLearnsToCountRacesOnce) {
    ada.League("UpdateP");
    server.Stop();
    // What the second and the third version added.
    server.ExecuteSql("DROP TABLE league_orders; DROP INDEX accounts_by_name_key; DROP INDEX accounts_by_name_shape;"
                      " ALTER TABLE accounts DROP COLUMN name_key; ALTER TABLE accounts DROP COLUMN name_shape;"
                      " PRAGMA user_version = 1");
    server.Start();
    ada.League("UpdateP", "first");
    ada.League("UpdateP", "first");
    // Four points and two wins: one win kept from before the conversion, and one for "first",
    // which was told twice.
    EXPECT_THAT(ada.Group().ListPlayer, ElementsAre(FieldsAre(_, adaId, "Ada", _, 4, 2, 0, _)));
}

TEST_F(WebApi, TheStartUpDocumentHoldsTheStarterGiftAndTheInbox) {
    bea.Tell("Invite", adaId);
    const auto start = FromJson<API::APIAWS>(ada.Post("/API.aspx", {{"PlayFapId", adaId}}).text).value();
    // Other items may be present; only these must be.
    EXPECT_THAT(start.PlayerInit.Items,
                testing::IsSupersetOf<testing::Matcher<API::Item>>(
                    {FieldsAre("Gold", "VirtualCurrency", _), FieldsAre("Diamond", "VirtualCurrency", _),
                     FieldsAre("boy1", "VirtualItem", 1), FieldsAre("dron", "VirtualItem", _)}));
    EXPECT_THAT(start.PlayerFriend.listfriend, ElementsAre(FieldsAre(_, adaId, "Ada", beaId, "Bea", "Invite", _)));
}

TEST_F(WebApi, ALinkCarriesOverTheLeaguePlaceOfTheAccountThatWasLeftAndOfNoOther) {
    const auto link = [](TestClient& client, const std::string& from, const std::string& to, const char* name) {
        return client.Post(
            "/UpdatePlayerName.aspx",
            {{"PlayFapId", from}, {"PlayFapIdNew", to}, {"DisplayName", name}, {"Order", "UpdateIdAndName"}});
    };
    ada.League("UpdateP");
    // Bea's ticket is not that of the account being left. Ada's next attempt fails too, because
    // the account she names as the new one is not hers.
    EXPECT_EQ(link(bea, adaId, beaId, "Bea").status, 403);
    EXPECT_EQ(link(ada, adaId, beaId, "Ada").status, 403);

    const Form guest{{"PlayFapId", adaId}, {"DisplayName", "Guest-1"}, {"Order", "Update"}};
    // The page does not rename anyone: it refuses a name the account does not bear yet and agrees
    // once the display name has been set by the other request.
    EXPECT_EQ(ada.Post("/UpdatePlayerName.aspx", guest).text, "FaildServer");
    ada.Ask(SetDisplayNameRequest{"Guest-1"});
    EXPECT_EQ(ada.Post("/UpdatePlayerName.aspx", guest).text, "Successfull");

    // Moves Ada's client to a new account with its own ticket, which makes the first one the
    // account that was left.
    const std::string linked = ada.LogIn("linked", "Ada-7fc41").PlayerId;
    EXPECT_EQ(link(ada, adaId, linked, "Ada-7fc41").text, "Sccessfull");
    EXPECT_THAT(ada.Group().ListPlayer, ElementsAre(FieldsAre(_, linked, "Ada-7fc41", _, 2, 1, 0, _)));
}

TEST_F(WebApi, ARequestIsAppliedOrItsRefusalIsPassedBack) {
    ada.Ask(AddFriendRequest{beaId});
    EXPECT_EQ(ada.Tell("Invite", "FFFF"), "FaildServer");
    EXPECT_EQ(bea.Tell("Refuse", adaId), "FaildServer") << "nobody can be unfriended by a made-up refusal";
    EXPECT_EQ(ada.Tell("Invite", beaId), "Sccessfull");
    // A repeated invitation must not add a second entry.
    ada.Tell("Invite", beaId);
    EXPECT_EQ(bea.Inbox().listfriend.size(), 1U);

    EXPECT_EQ(bea.Tell("Refuse", adaId), "SccessfullSccessfull");
    EXPECT_THAT(bea.Inbox().listfriend, IsEmpty());
    // The refusal is shown to the one who asked, with her own id first and the refusing player
    // after it.
    EXPECT_THAT(ada.Inbox().listfriend, ElementsAre(FieldsAre(_, adaId, "Ada", beaId, "Bea", "Refuse", _)));

    ada.Tell("Invite", beaId);
    EXPECT_THAT(ada.Inbox().listfriend, IsEmpty()) << "asking again takes the refusal away";
    bea.Tell("Apply", adaId);
    EXPECT_THAT(bea.Inbox().listfriend, IsEmpty());
}

TEST_F(WebApi, AChallengeBetweenFriendsGoesThroughItsOrdersAndGrowsStale) {
    ada.Ask(AddFriendRequest{beaId});
    // Ada has befriended Bea, but not the reverse, and a challenge needs both.
    EXPECT_EQ(ada.Tell("Challenge", beaId, "Istanbul"), "FaildServer");
    bea.Ask(AddFriendRequest{adaId});
    EXPECT_EQ(bea.Tell("Accept", adaId), "FaildServer");

    ada.Tell("Challenge", beaId, "Istanbul");
    EXPECT_THAT(bea.Inbox().Challengefriend,
                ElementsAre(FieldsAre(0, beaId + "_" + adaId, beaId, "Bea", adaId, "Ada", "Istanbul", "Challenge", _)));
    // The city sent along with the acceptance is ignored: the challenge keeps "Istanbul", as Ada's
    // inbox shows.
    bea.Tell("Accept", adaId, "Subway");
    EXPECT_THAT(bea.Inbox().Challengefriend, IsEmpty());
    EXPECT_THAT(ada.Inbox().Challengefriend,
                ElementsAre(FieldsAre(0, adaId + "_" + beaId, adaId, "Ada", beaId, "Bea", "Istanbul", "Ready", _)));

    // Both challenge each other, so each inbox holds one entry. "DeleteAlone" and "Reject" then
    // clear Ada's only, while "Delete" clears Bea's too.
    for (const auto& [order, leftForBea] : {std::pair{"DeleteAlone", 1U}, {"Reject", 1U}, {"Delete", 0U}}) {
        ada.Tell("Challenge", beaId);
        bea.Tell("Challenge", adaId);
        EXPECT_EQ(ada.Tell(order, beaId), "Sccessfull");
        EXPECT_THAT(ada.Inbox().Challengefriend, IsEmpty()) << order;
        EXPECT_EQ(bea.Inbox().Challengefriend.size(), leftForBea) << order;
    }

    ada.Tell("Challenge", beaId);
    server.Start(1h);
    EXPECT_THAT(bea.Inbox().Challengefriend, IsEmpty());
    EXPECT_EQ(bea.Tell("Accept", adaId), "FaildServer");
}

TEST_F(WebApi, LeaguePointsAreThoseOfTheResultPanel) {
    // Each number is the running total after its order, with no race named, so repeats count. A
    // loss at zero points takes nothing, and so the refund after it gives nothing. Later a loss
    // goes from 12 to 11, one refund returns to 12, and a second adds nothing.
    const std::pair<const char*, int> steps[] = {
        {"UpdatePOnLose", 0},         {"UpdateLose", 0},
        {"UpdatePOnLose", 0},         {"UpdateP", 2},
        {"UpdatePDouble", 6},         {"UpdatePTrable", 12},
        {"UpdatePOnLose", 12},        {"UpdateLose", 11},
        {"UpdatePOnLose", 12},        {"UpdatePOnLose", 12},
        {"UpdateLose", 11},           {"UpdatePWithAds", 13},
        {"UpdatePOnLose", 13},        {"UpdatePDoubleWithAds", 17},
        {"UpdatePTrableWithAds", 23},
    };
    for (const auto& [order, points] : steps) {
        // Stops at the first wrong total, since every later one builds on it.
        ASSERT_EQ(ada.Group(order).ListPlayer.at(0).P, points) << order;
    }
    const LeagueClass group = bea.Group();
    EXPECT_THAT(group.ListPlayer,
                ElementsAre(FieldsAre(_, adaId, "Ada", _, 23, 6, 3, _), FieldsAre(_, beaId, "Bea", _, 0, 0, 0, _)));
    EXPECT_GT(ParseTimeSpan(group.LeagueTable.Time), 23h);
    EXPECT_LE(ParseTimeSpan(group.LeagueTable.Time), 24h);
}

TEST_F(WebApi, AGroupHoldsTenAndShowsTheRewardsThatTheGameWillPay) {
    // A deque builds its elements in place and does not move them when it grows.
    std::deque<WebPlayer> players;
    // The row of the reward table that first place gets as the group grows from one to ten. With
    // three players it is row 6 and the last gets 6 + 3 - 1 = 8; with ten the rows run from 0 to
    // 9. Winning pays more in a fuller group.
    for (const std::size_t firstPlaceRow : {8, 8, 6, 6, 4, 4, 2, 2, 0, 0}) {
        const LeagueClass group = players.emplace_back(server, "Runner" + std::to_string(players.size())).Group();
        ASSERT_EQ(group.ListPlayer.size(), players.size());
        ASSERT_EQ(group.Rewarded.size(), 10U);
        EXPECT_EQ(group.ListPlayer.front().Rewarded, group.Rewarded[firstPlaceRow].Id);
        EXPECT_EQ(group.ListPlayer.back().Rewarded, group.Rewarded[firstPlaceRow + players.size() - 1].Id);
        EXPECT_TRUE(std::ranges::is_sorted(group.Rewarded, std::greater(), &KovatrimLeague::Rewarded::Gold));
    }
    // Ada is the eleventh to open the league page and starts a new group. Logging in alone had not
    // given her a place.
    EXPECT_EQ(ada.Group().ListPlayer.size(), 1U);
}

TEST_F(WebApi, ALeaguesEndIsToldUntilItIsAcknowledgedAndNeverAfter) {
    ada.League("Login");
    bea.League("UpdateP");
    // One hour past the 24 hours of the period.
    server.Start(25h);
    const std::string end = "LeagueEnd:" + beaId + "_" + adaId + "_";

    EXPECT_EQ(ada.League("UpdateAgainResult"), "") << "and what was not told is not acknowledged";
    // The order is answered with the old league's end instead of a group, yet its six points are
    // kept for the next league.
    EXPECT_EQ(ada.League("UpdatePTrable"), end);
    EXPECT_EQ(ada.League("Login"), end);
    EXPECT_EQ(ada.League("UpdateAgainResult"), "");
    // Killed, not stopped, so the acknowledgement and the late points must have been stored when
    // they were answered.
    server.Kill();
    server.Start(25h);
    EXPECT_THAT(ada.Group().ListPlayer, ElementsAre(FieldsAre(_, adaId, _, _, 6, 1, 0, _)))
        << "the late race counts in the next league";

    // Ada's acknowledgement does not speak for Bea, who still has to be told.
    EXPECT_EQ(bea.League("Login"), end);
    bea.League("UpdateAgainResult");
    EXPECT_EQ(bea.Group().ListPlayer.size(), 2U);
}

} // namespace
} // namespace strivane::test
