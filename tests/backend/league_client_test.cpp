#include "backend/api_server.h"
#include "backend/league_client.h"
#include "core/data_initialize.h"
#include "game_support/game_fixture.h"
#include "game_support/served_game.h"
#include "wire/json.h"

namespace strivane::test {
namespace {

using Enums::LeagueOrder;

class LeagueClient : public GameFixture {
protected:
    LeagueClient() { KovatrimAPIServer::instance->InfoPlayerPayload.Profile.PlayerId = "B"; }

    static KovatrimAPILeaderBored& League() { return *KovatrimAPILeaderBored::instance; }
    static void Hear(const std::string& reply) { League().OnReply(LeagueOrder::Login, reply); }

    /// Each of its ten rewards is its row's number, from 1, times `gold`.
    static std::string Document(std::string playerName, int gold) {
        KovatrimLeague::LeagueClass league;
        league.ListPlayer.push_back({.NamePlayer = std::move(playerName)});
        for (int row = 1; row <= KovatrimLeague::kFullGroup; ++row) {
            league.Rewarded.push_back({.Id = row, .Gold = row * gold});
        }
        return ToJson(league);
    }
};

TEST_F(LeagueClient, AnEndPaysForThePlaceInAGroupOfThatSize) {
    struct Case {
        const char* reply;
        int gold;
    };
    const Case cases[] = {{"LeagueEnd:A_B_C_", 8},  {"LeagueEnd:B_A", 9}, {"LeagueEnd:B_A_B_C_D_", 7},
                          {"LeagueEnd:A_BB_C_", 0}, {"LeagueEnd", 0},     {"LeagueEnd:B_1_2_3_4_5_6_7_8_9_", 1}};
    Hear(Document("Ada", 1));
    for (const auto& [reply, gold] : cases) {
        const int before = Me().Gold;
        Hear(reply);
        EXPECT_EQ(Me().Gold - before, gold) << reply;
    }
}

TEST_F(LeagueClient, AnEndThatIsToldAgainPaysOnlyOnceTheServerHasMovedOn) {
    Hear(Document("Ada", 1));
    Hear("LeagueEnd:B_A_");
    Hear("LeagueEnd:B_A_");
    EXPECT_EQ(Me().Gold, 9);

    League().OnReply(LeagueOrder::UpdateAgainResult, "");
    Hear("LeagueEnd:B_A_");
    EXPECT_EQ(Me().Gold, 18);
}

TEST_F(LeagueClient, TheLastDocumentAndTheFirstRewardsAreKept) {
    Hear(Document("Ada", 1));
    const std::string firstRewards = store.Reading("RewardLeaguePlayer");
    ASSERT_FALSE(firstRewards.empty());

    Hear(Document("LeagueEnd:_B_", 100));
    for (const char* reply : {"", "StopConnection", "<html>", "{\"ListPlayer\":"}) {
        Hear(reply);
    }
    ASSERT_EQ(Data().LeaguePlayer.ListPlayer.size(), 1);
    EXPECT_EQ(Data().LeaguePlayer.ListPlayer[0].NamePlayer, "LeagueEnd:_B_");
    EXPECT_EQ(store.Reading("RewardLeaguePlayer"), firstRewards);
    EXPECT_EQ(Me().Gold, 0);
}

/// The league client, logged in to a server of its own.
class LeagueServer : public ServedGameFixture {
protected:
    LeagueServer() {
        KovatrimAPIServer::instance->InfoPlayerPayload.Profile = {.PlayerId = login.PlayerId, .DisplayName = "Ada"};
        Data().SettingGame.URLLeague = server.Url() + "/League.aspx";
    }

    /// The player's points in the last document.
    int Points() {
        Settle();
        const auto& rows = Data().LeaguePlayer.ListPlayer;
        return rows.size() == 1 ? rows[0].P : -1;
    }

    /// Wins and losses, as the server has them now.
    std::string Record() {
        Data().LeaguePlayer = {};
        KovatrimAPILeaderBored::instance->ConnectionByLeague(LeagueOrder::Login);
        Settle();
        const auto& rows = Data().LeaguePlayer.ListPlayer;
        return rows.size() == 1 ? std::to_string(rows[0].Win) + " " + std::to_string(rows[0].Lose) : "none";
    }

    static std::string Owed() { return store.Reading("LeagueRaceUnderWay"); }
};

TEST_F(LeagueServer, AnOrderIsSentAgainFiveSecondsAfterTheServerAsksAndEachRaceCountsOnce) {
    KovatrimAPILeaderBored& league = *KovatrimAPILeaderBored::instance;
    league.BeginRace();
    league.ConnectionByLeague(LeagueOrder::UpdateP);
    ASSERT_EQ(Points(), 2);
    // The next race begins before the resend, which is still about the first.
    league.OnReply(LeagueOrder::UpdateP, "ReturnConnection");
    league.BeginRace();
    Data().LeaguePlayer = {};
    StepSeconds(4.9);
    EXPECT_EQ(Points(), -1);
    StepSeconds(0.2);
    EXPECT_EQ(Points(), 2);

    league.ConnectionByLeague(LeagueOrder::UpdateP);
    EXPECT_EQ(Points(), 4);
    league.ConnectionByLeague(LeagueOrder::UpdatePDouble);
    league.ConnectionByLeague(LeagueOrder::UpdateLose);
    EXPECT_EQ(Points(), 4) << "a race has one result";

    // After an end, the login follows as late.
    Data().LeaguePlayer = {};
    league.OnReply(LeagueOrder::UpdateP, "LeagueEnd:A_");
    EXPECT_EQ(league.LeagueOrder, LeagueOrder::Login);
    StepSeconds(4.9);
    EXPECT_EQ(Points(), -1);
    StepSeconds(0.2);
    EXPECT_EQ(Points(), 4);
}

TEST_F(LeagueServer, WhatARaceOwesIsToldOnceUnderItsOwnIdWhateverTheServerHasHeard) {
    KovatrimAPILeaderBored& league = *KovatrimAPILeaderBored::instance;
    const std::string address = Data().SettingGame.URLLeague;

    // Left while under way: a loss.
    league.BeginRace();
    league.NoteRaceUnderWay();
    EXPECT_EQ(Owed(), league.Race + ",UpdateLose");
    league.SettleLeftRace();
    league.SettleLeftRace();
    EXPECT_EQ(Record(), "0 1");
    EXPECT_EQ(Owed(), "");

    // Won, but the word never arrived: the win is owed, and told at the next start.
    league.BeginRace();
    league.NoteRaceUnderWay();
    Data().SettingGame.URLLeague = "http://127.0.0.1:1/League.aspx";
    league.ConnectionByLeague(LeagueOrder::UpdateP);
    Settle();
    EXPECT_EQ(Owed(), league.Race + ",UpdateP");
    Data().SettingGame.URLLeague = address;
    league.SettleLeftRace();
    EXPECT_EQ(Record(), "1 1");
    EXPECT_EQ(Owed(), "");

    // Counted, though the game closed before it could forget the race.
    const std::string counted = league.Race + ",UpdateLose";
    store.Writing("LeagueRaceUnderWay", counted);
    league.BeginRace();
    league.SettleLeftRace();
    EXPECT_EQ(Record(), "1 1");
    EXPECT_EQ(Owed(), "");

    // A new race's result leaves nothing owed once the server has it.
    league.NoteRaceUnderWay();
    league.ConnectionByLeague(LeagueOrder::UpdateLose);
    EXPECT_EQ(Record(), "1 2");
    EXPECT_EQ(Owed(), "");
}

TEST_F(LeagueServer, RacesOwedOverADeadLineAreToldInTurnOnceItIsBackButNotARaceUnderWay) {
    KovatrimAPILeaderBored& league = *KovatrimAPILeaderBored::instance;
    const std::string address = Data().SettingGame.URLLeague;
    const auto race = [&](LeagueOrder result) {
        league.BeginRace();
        league.NoteRaceUnderWay();
        league.ConnectionByLeague(result);
        Settle();
    };

    // Lost and won with the line cut, and the menu's telling of them lost as well.
    Data().SettingGame.URLLeague = "http://127.0.0.1:1/League.aspx";
    race(LeagueOrder::UpdateLose);
    league.SettleLeftRace();
    Settle();
    race(LeagueOrder::UpdateP);

    // The line is back, and the next race is won and counted.
    Data().SettingGame.URLLeague = address;
    race(LeagueOrder::UpdateP);
    EXPECT_EQ(Record(), "1 0");

    // The menu tells the first, but a race begins before its answer: that race's loss is owed only while it lasts.
    league.SettleLeftRace();
    league.BeginRace();
    league.NoteRaceUnderWay();
    EXPECT_EQ(Record(), "1 1");
    league.ConnectionByLeague(LeagueOrder::UpdateP);
    EXPECT_EQ(Record(), "2 1");

    league.SettleLeftRace();
    EXPECT_EQ(Record(), "3 1");
    EXPECT_EQ(Owed(), "");
    league.SettleLeftRace();
    EXPECT_EQ(Record(), "3 1");
}

} // namespace
} // namespace strivane::test
