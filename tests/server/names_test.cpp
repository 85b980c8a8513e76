#include "platform/net/tcp_client.h"
#include "support/match_fixture.h"
#include "wire/presence.h"
#include "wire/web_api.h"

namespace strivane::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::FieldsAre;
namespace presence = wire::presence;

TEST(Names, ANameShowsAllThatItHoldsInItsOwnDirectionAndIsNotAllSpaces) {
    const TestServer server;
    TestClient ada(server.Url());
    ada.LogIn("device-of-ada");
    const char* const refused[] = {
        "Ada\u200B",          "A\u200Cda",          "A\u200Dda",          "\u2060Ada",       "Ada\uFEFF",
        "\u2800\u2800\u2800", "Ada\u202E",          "\u202DAda",          "\u2067Ada\u2069", "Ada\u200F",
        "Ada\u061C",          "Ada\u0085",          "Ada\u009B",          "Ada\u00AD",       "Ada\u180E",
        "\u0600Ada",          "Ada\u3164",          "Ada\uFE0F",          "Ada\U000E0041",   "Ada\U0001D173",
        "Ada\u2028",          "\u00A0\u00A0\u00A0", "\u3000\u2003\u205F", " \u202F ",        "\u1680\u1680\u1680",
    };
    for (const char* name : refused) {
        EXPECT_EQ(ada.Refusal(SetDisplayNameRequest{name}), "InvalidRequest") << name;
    }
    for (const char* name : {"Ada Lovelace", "Ay\u00A0şe", "مريم", "李小龍"}) {
        EXPECT_EQ(ada.Refusal(SetDisplayNameRequest{name}), "") << name;
    }
}

/// A presence connection of the test's own, whose login claims a name.
struct PresenceLine : TcpClient {
    PresenceLine(const TestServer& server, const TestPlayer& player, const std::string& claimed)
        : TcpClient(presence::kLimits, 30s) {
        Connect("127.0.0.1", server.PresencePort());
        Write(presence::Encode(presence::Login{.player = player.id, .name = claimed}));
        Read(presence::ReadLoginAnswer);
    }

    /// The name of the next friend who is told to be online.
    std::string NextFriendsName() {
        const presence::ServerMessage message = Read(presence::ReadServerMessage);
        const auto* arrival = std::get_if<presence::NewPlayer>(&message);
        return arrival != nullptr ? arrival->who.name : "not an arrival";
    }
};

TEST(Names, EveryoneIsShownTheAccountsOwnNameWithoutWhatItHides) {
    const TestServer server;
    const TestPlayer ada = server.NewPlayer("Ada");
    const TestPlayer cem = server.NewPlayer("Cem");
    const TestPlayer nameless = server.NewPlayer();
    server.StoreName(cem.id, "C\u200Bem\u202E");
    for (const TestPlayer* other : {&cem, &nameless}) {
        server.AddFriend(ada, other->id);
        server.AddFriend(*other, ada.id);
    }

    TestClient adasGame(server.Url());
    adasGame.backEnd.ResumeLogin({ada.id, ada.ticket});
    TestClient cemsGame(server.Url());
    cemsGame.backEnd.ResumeLogin({cem.id, cem.ticket});
    EXPECT_THAT(adasGame.Ask(FriendsRequest{}).Friends,
                ElementsAre(FieldsAre(cem.id, "Cem"), FieldsAre(nameless.id, "")));
    EXPECT_EQ(cemsGame.Ask(CombinedInfoRequest{}).Profile.DisplayName, "Cem");
    EXPECT_EQ(adasGame.Ask(FindAccountRequest{"C\u200Bem\u202E"}).DisplayName, "Cem");
    cemsGame.Post("/Friends.aspx", {{"PlayFapId", cem.id}, {"PlayFapIdSender", ada.id}, {"Order", "Invite"}});
    const auto inbox = FromJson<KovatrimFriend::APIFriend>(
        adasGame.Post("/Friends.aspx", {{"PlayFapId", ada.id}, {"Order", "Receive"}}).text);
    ASSERT_TRUE(inbox && inbox->listfriend.size() == 1);
    EXPECT_EQ(inbox->listfriend[0].DisplayNameSender, "Cem");

    PresenceLine adasLine(server, ada, "Ada");
    const PresenceLine cemsLine(server, cem, "Ada");
    EXPECT_EQ(adasLine.NextFriendsName(), "Cem");
    const PresenceLine namelessLine(server, nameless, "Ada");
    EXPECT_EQ(adasLine.NextFriendsName(), "");

    Phone adasPhone(server, ada, "Ada");
    Phone cemsPhone(server, cem, "Ada");
    Phone namelessPhone(server, nameless, "Ada");
    for (Phone* phone : {&adasPhone, &cemsPhone, &namelessPhone}) {
        ASSERT_EQ(phone->Next(), "connected");
    }
    adasPhone.JoinOrCreateRoom(ada.id, OpenRoom(kSubway, 3));
    EXPECT_EQ(adasPhone.Next(), "joined as 1 of 1");
    for (Phone* visitor : {&cemsPhone, &namelessPhone}) {
        visitor->JoinRandomRoom({kSubway});
        EXPECT_THAT(visitor->Next(), testing::StartsWith("joined"));
    }
    EXPECT_EQ(adasPhone.Next(), "Cem entered");
    EXPECT_EQ(adasPhone.Next(), " entered");
    EXPECT_EQ(cemsPhone.OtherPlayer()->nickname, "Ada");
}

} // namespace
} // namespace strivane::test
