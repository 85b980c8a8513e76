/*
 * Runs a real server process and checks its answers to requests about accounts, stored data,
 * names, friends and groups. The fixture logs in two players, Ada and Bea, so that a test can show
 * what one may do to the other. Ask returns the answer to a request that should succeed, and
 * Refusal the error code of one that should not. Several tests kill or restart the server in
 * between, and the clients go on with the login they already have.
 */
#include "platform/storage/files.h"
#include "support/test_server.h"
#include "wire/date_time.h"
#include "wire/entity_groups.h"

#include <gmock/gmock.h>

namespace strivane::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::Key;

class BackEndServer : public testing::Test {
protected:
    BackEndServer() {
        ada.LogIn("device-of-ada", "Ada");
        bea.LogIn("device-of-bea", "Bea");
    }

    // The server is declared first because both clients need its address when they are built, and
    // so it also outlives them.
    TestServer server;
    TestClient ada{server.Url()};
    TestClient bea{server.Url()};
};

TEST_F(BackEndServer, ACustomIdAlwaysLeadsToItsAccount) {
    const LoginResult first = ada.backEnd.Login();
    EXPECT_THAT(first.PlayerId, testing::MatchesRegex("[0-9A-F]{16}"));
    EXPECT_TRUE(first.NewlyCreated);
    EXPECT_EQ(first.PresencePort, server.PresencePort());
    EXPECT_EQ(first.MatchPort, server.MatchPort());
    EXPECT_NE(first.PlayerId, bea.PlayerId());

    // A slash at the end of the address must make no difference.
    TestClient second(server.Url() + "/");
    EXPECT_EQ(second.Refusal(TimeRequest{}), "NotLoggedIn");
    // An unknown id is refused unless the request sets CreateAccount, so a mistyped id does not
    // quietly open a new account.
    EXPECT_EQ(second.Refusal(LoginRequest{.CustomId = "unknown"}), "AccountNotFound");
    EXPECT_EQ(second.Refusal(LoginRequest{.CreateAccount = true}), "InvalidRequest");
    EXPECT_EQ(second.Refusal(LoginRequest{.CustomId = "device-of-ada", .TitleId = "Other"}), "InvalidRequest");
    EXPECT_FALSE(second.Ask(LoginRequest{.CustomId = "device-of-ada", .CountryCode = "PT"}).NewlyCreated);
    EXPECT_EQ(second.backEnd.Host(), "127.0.0.1");

    // The login from the second device has set the country, and Ada's earlier ticket is still
    // accepted.
    EXPECT_THAT(ada.Ask(CombinedInfoRequest{}).Profile, FieldsAre(first.PlayerId, "Ada", ElementsAre(FieldsAre("PT"))))
        << "the first device stays logged in";
}

TEST_F(BackEndServer, ATicketRunsOutByTheClockThatTheServerTells) {
    const DateTime before = SystemDateTime();
    // The server restarts with its clock 29 days ahead and still takes the ticket issued before,
    // but at 31 days it does not. The lifetime of a ticket lies between the two.
    server.Start(std::chrono::days(29));
    EXPECT_GE(ParseDateTime(ada.Ask(TimeRequest{}).Time), before + std::chrono::days(29));
    server.Start(std::chrono::days(31));
    EXPECT_EQ(ada.Refusal(TimeRequest{}), "NotLoggedIn");
}

TEST_F(BackEndServer, AnAcknowledgedWriteSurvivesAKillAndNoSecretIsKept) {
    // The value holds a quote, SQL, letters beyond ASCII and a NUL. The NUL is added as a string
    // of length one, since a plain literal would end there, and the text after it shows whether
    // the value was cut short.
    const std::string save = "{\"Name\":\"'); DROP TABLE user_data; -- ناد\"}" + std::string(1, '\0') + "end";
    ada.Ask(UpdateUserDataRequest{{{"SaveLoad", save}}});
    // Killed straight after the reply, the server has no orderly shutdown in which to save, so the
    // write must have been stored before it was acknowledged.
    server.Kill();
    EXPECT_EQ(ada.Refusal(TimeRequest{}), "Unreachable");

    std::string kept = server.Output();
    for (const auto& file : std::filesystem::directory_iterator(server.DataFolder())) {
        kept += ReadWholeFile(file).value();
    }
    // Finding the player's id shows that the search reads the right files. Without this, the two
    // checks below would also pass on an empty folder.
    EXPECT_NE(kept.find(ada.PlayerId()), std::string::npos);
    EXPECT_EQ(kept.find("device-of-ada"), std::string::npos);
    EXPECT_EQ(kept.find(ada.backEnd.Login().Ticket), std::string::npos);

    server.Start();
    EXPECT_EQ(ada.Ask(GetUserDataRequest{}).Data["SaveLoad"].Value, save);
}

TEST_F(BackEndServer, OthersReadOnlyPublicKeys) {
    ada.Ask(UpdateUserDataRequest{{{"XP", "3"}, {"Status", ""}, {"SaveLoad", "old"}}, true});
    // Written again without the public flag, SaveLoad becomes private, so its earlier public state
    // must not linger.
    ada.Ask(UpdateUserDataRequest{{{"SaveLoad", "secret"}}});

    EXPECT_THAT(bea.Ask(GetUserDataRequest{ada.PlayerId()}).Data, ElementsAre(Key("Status"), Key("XP")));
    // Private and missing keys are both just left out of the answer, so the asker cannot tell one
    // from the other.
    EXPECT_THAT(bea.Ask(GetUserDataRequest{ada.PlayerId(), {"XP", "SaveLoad", "None"}}).Data, ElementsAre(Key("XP")));
    EXPECT_EQ(bea.Refusal(CombinedInfoRequest{ada.PlayerId()}), "NotAllowed");
    EXPECT_EQ(bea.Refusal(GetUserDataRequest{"FFFF"}), "AccountNotFound");
    EXPECT_THAT(bea.Ask(GetUserDataRequest{}).Data, IsEmpty());
    EXPECT_EQ(ada.Ask(CombinedInfoRequest{ada.PlayerId()}).UserData["SaveLoad"].Value, "secret");
}

TEST_F(BackEndServer, AWriteIsWholeAndCanSpareWhatIsThere) {
    ada.Ask(UpdateUserDataRequest{{{"XP", "7"}}});
    // XP exists and keeps its 7, while Life is new and gets its 1.
    ada.Ask(UpdateUserDataRequest{.Data = {{"XP", "1"}, {"Life", "1"}}, .OnlyMissing = true});
    // One value that is too long refuses the whole request, so Life must not become 9.
    EXPECT_EQ(ada.Refusal(UpdateUserDataRequest{{{"Life", "9"}, {"Long", std::string(40'001, 'x')}}}),
              "InvalidRequest");
    UpdateUserDataRequest many;
    // These 99 keys and the two already stored would make 101. The limit is on what the account
    // holds in the end, not on one request alone.
    for (int i = 0; i < 99; ++i) {
        many.Data[std::to_string(i)] = "";
    }
    EXPECT_EQ(ada.Refusal(many), "LimitReached");

    EXPECT_EQ(ToJson(ada.Ask(GetUserDataRequest{}).Data),
              R"({"Life":{"Value":"1","Public":false},"XP":{"Value":"7","Public":false}})");

    // The length is given because the constructor would otherwise stop at the NUL and leave just
    // "Key".
    const std::string withNul("Key\0Two", 7);
    ada.Ask(UpdateUserDataRequest{{{withNul, "kept"}}});
    EXPECT_EQ(ada.Ask(GetUserDataRequest{.Keys = {withNul}}).Data[withNul].Value, "kept");
}

TEST_F(BackEndServer, TheOperatorFillsTheMailboxOfARunningServer) {
    ada.Ask(UpdateUserDataRequest{{{"IncreaseGold", "0"}}, true});
    // The operator can name the account by its id or, as in the next call, by its display name. A
    // result other than 0 means failure.
    EXPECT_EQ(server.SetData(ada.PlayerId(), "IncreaseGold", "250"), 0);
    EXPECT_EQ(server.SetData("Ada", "IncreaseDiamond", "5"), 0);
    EXPECT_NE(server.SetData("Nobody", "IncreaseGold", "1"), 0);
    UserDataMap data = ada.Ask(GetUserDataRequest{}).Data;
    // The key was public before and must stay so when the operator changes its value.
    EXPECT_THAT(data["IncreaseGold"], FieldsAre("250", true));
    EXPECT_EQ(data["IncreaseDiamond"].Value, "5");
}

TEST_F(BackEndServer, NamesAreUniqueAndFoundExactly) {
    // The order matters: Bea first takes her own name again and ends with the last one, which the
    // searches below rely on. "éé" is too short although it has four bytes, as characters are
    // counted. "aDA" is taken because case is ignored here.
    const std::pair<std::string, std::string> cases[] = {
        {"Ada", "NameNotAvailable"},
        {"aDA", "NameNotAvailable"},
        {"éé", "InvalidRequest"},
        {"    ", "InvalidRequest"},
        {"Be\na", "InvalidRequest"},
        {std::string(41, 'b'), "InvalidRequest"},
        {"Bea", ""},
        {"<b>Бея_{0}'%", ""},
    };
    for (const auto& [name, refusal] : cases) {
        EXPECT_EQ(bea.Refusal(SetDisplayNameRequest{name}), refusal) << name;
    }
    EXPECT_EQ(ada.Ask(FindAccountRequest{"<b>Бея_{0}'%"}).PlayerId, bea.PlayerId());
    // Unlike the check for a free name, the search minds case, so "ada" finds nobody. "%" is a
    // plain character and no wildcard, and Bea's former name no longer leads to her.
    for (const char* name : {"Bea", "ada", "%", ""}) {
        EXPECT_EQ(bea.Refusal(FindAccountRequest{name}), "AccountNotFound") << name;
    }
}

TEST_F(BackEndServer, EachPlayerKeepsAFriendListOfTheirOwn) {
    const TestPlayer cem = server.NewPlayer("Cem");
    // Cem is added twice but listed once, in the place of the first request.
    for (const std::string& id : {cem.id, bea.PlayerId(), cem.id}) {
        ada.Ask(AddFriendRequest{id});
    }
    EXPECT_EQ(ada.Refusal(AddFriendRequest{"FFFF"}), "AccountNotFound");
    EXPECT_EQ(ada.Refusal(AddFriendRequest{ada.PlayerId()}), "InvalidRequest");
    EXPECT_THAT(ada.Ask(FriendsRequest{}).Friends,
                ElementsAre(FieldsAre(cem.id, "Cem"), FieldsAre(bea.PlayerId(), "Bea")));
    EXPECT_THAT(bea.Ask(FriendsRequest{}).Friends, IsEmpty());

    ada.Ask(RemoveFriendRequest{cem.id});
    EXPECT_THAT(ada.Ask(FriendsRequest{}).Friends, ElementsAre(FieldsAre(bea.PlayerId(), "Bea")));
}

TEST_F(BackEndServer, JoiningAGroupTakesTheWordOfBothSides) {
    TestClient cem(server.Url());
    const EntityKey group = ada.Ask(CreateGroupRequest{"Runners"}).Group;
    // Each step pairs the group with the player who is to join, whoever sends it.
    const GroupStep beaIn{group, bea.backEnd.Login().Entity};
    const GroupStep cemIn{group, cem.LogIn("cem").Entity};
    EXPECT_EQ(bea.Refusal(CreateGroupRequest{"Runners"}), "NameNotAvailable");

    EXPECT_EQ(bea.Refusal(InviteToGroupRequest{beaIn}), "NotAllowed");
    ada.Ask(InviteToGroupRequest{beaIn});
    // An invitation is for the invited player to accept. Ada cannot do so for Bea, nor treat it as
    // an application, since Bea has made none.
    EXPECT_EQ(ada.Refusal(AcceptGroupInvitationRequest{beaIn}), "NotAllowed");
    EXPECT_EQ(ada.Refusal(AcceptGroupApplicationRequest{beaIn}), "NothingToAccept");
    bea.Ask(AcceptGroupInvitationRequest{beaIn});

    cem.Ask(ApplyToGroupRequest{cemIn});
    // Nor can an applicant accept for the group: Cem stays outside, unable to list the members,
    // until Ada agrees.
    EXPECT_EQ(cem.Refusal(AcceptGroupInvitationRequest{cemIn}), "NothingToAccept");
    EXPECT_EQ(cem.Refusal(ListGroupMembersRequest{group}), "NotAllowed");
    ada.Ask(AcceptGroupApplicationRequest{cemIn});

    auto roles = cem.Ask(ListGroupMembersRequest{group}).Roles;
    // The first role holds the founder, and the second the two who joined later.
    EXPECT_EQ(roles.at(0).Members.at(0).Lineage["master_player_account"].Id, ada.PlayerId());
    EXPECT_EQ(roles.at(1).Members.size(), 2U);
    EXPECT_EQ(bea.Ask(ListMembershipRequest{beaIn.Entity}).Groups.at(0).GroupName, "Runners");

    EXPECT_EQ(bea.Refusal(DeleteGroupRequest{group}), "NotAllowed");
    ada.Ask(DeleteGroupRequest{group});
    EXPECT_THAT(bea.Ask(ListMembershipRequest{beaIn.Entity}).Groups, IsEmpty());
}

} // namespace
} // namespace strivane::test
