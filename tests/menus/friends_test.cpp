/*
 * Plays friend challenges, friend requests and the ranked friends list through the real menu.
 * Challenges come in by three ways: words put straight into the presence view, entries placed in
 * the stored friends document, and bytes from a scripted server on a real connection. Most
 * outcomes are read from the loaded scene, the chosen city, the selected friend's Id and whether a
 * message box is shown. The singletons are shared by the menu and the test, so a test sets them
 * before it triggers the screen that reads them.
 */
#include "../online/presence/scripted_server.h"
#include "backend/api_server.h"
#include "core/data_initialize.h"
#include "core/panels/message_ui.h"
#include "game_support/game_fixture.h"
#include "menus/friends/challenge_screens.h"
#include "menus/friends/friend_requests.h"
#include "menus/friends/friend_row.h"
#include "menus/friends/friends_panel.h"
#include "menus/friends/player_search.h"
#include "menus/main_ui.h"
#include "online/friend_challenges.h"
#include "online/stored_challenges.h"
#include "platform/scene/world.h"
#include "platform/services/back_end.h"
#include "platform/text/markup.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "support/eventually.h"
#include "wire/presence.h"

#include <gmock/gmock.h>

namespace strivane::test {
namespace {

using KovatrimFriend::Challengefriend;
using namespace std::string_view_literals;
using testing::ElementsAre;

/// The real menu with three friends and no server. An empty scene stands for the match room.
class Friends : public GameFixture {
protected:
    // The name, friends and profile are filled in before the menu loads, so its scripts start with
    // them. The player's id is F0, which returns in match Ids and in the login message.
    Friends() {
        store.Writing("PlayerName", "Me");
        Me().NamePlayer = "Me";
        Me().friends = {{"A1", "Ada"}, {"B2", "Bo"}, {"C3", "Cy"}};
        Api().InfoPlayerPayload.Profile = {.PlayerId = "F0", .DisplayName = "Me"};
        WriteContent("scenes/SyncScean.yaml", "children: []");
        World::LoadScene("Main");
        Step(2);
    }

    static KovatrimAPIServer& Api() { return *KovatrimAPIServer::instance; }
    static KovatrimFriendSystemScript& Presence() { return *KovatrimFriendSystemScript::instance; }
    static MessageUI& Box() { return *MainUIScript::instance->MessageUIChallenge; }
    static FirendUI& Panel() { return *FirendUI::Instance; }

    // Delivers a presence message without a connection: the view gets the sender and words, then
    // Receive handles them on the spot. The two frames let a box open or a scene load before the
    // caller checks.
    void Hear(std::string sender, std::vector<std::string> words) {
        Presence().TavrinView.ReceiveCliendId = std::move(sender);
        Presence().TavrinView.ReceiveData = std::move(words);
        Presence().Receive();
        Step(2);
    }

    // The document Id puts the player's F0 first whoever the sender is, for example F0_A1 for Ada.
    static Challengefriend Stored(const FriendInfo& sender, std::string order, std::string city) {
        return {.Id = "F0_" + sender.PlayerId,
                .PlayFapIdSender = sender.PlayerId,
                .DisplayNameSender = sender.DisplayName,
                .InGame = std::move(city),
                .Order = std::move(order)};
    }

    // A row reads as its rank text followed by the name, as in "1Ada", so one comparison covers
    // both order and numbering.
    static std::vector<std::string> Listed() {
        std::vector<std::string> rows;
        for (const FirendItemsUI* row : Panel().container->GetAll<FirendItemsUI>()) {
            rows.push_back(row->IdText->GetText() + row->NamePlayerStr);
        }
        return rows;
    }
};

// Before a challenge is sent, Ada's accept means nothing. Afterwards Bo's accept is ignored
// because he wasn't asked, and messages with too few words must neither start a match nor open the
// box.
TEST_F(Friends, OnlyTheChallengedFriendsAcceptStartsTheMatchAndInTheAgreedCity) {
    Hear("A1", {"Accept", "Istanbul"});
    Api().SelectedFriend = {.Id = "F0_A1", .PlayFapIdSender = "A1"};
    Presence().SendChallenge(7, "Istanbul");
    Hear("B2", {"Accept", "Istanbul"});
    for (const std::vector<std::string>& tooFew : {std::vector<std::string>{}, {"Accept"}, {"Challenge"}}) {
        Hear("A1", tooFew);
    }
    ASSERT_EQ(World::SceneName(), "Main");
    EXPECT_FALSE(Box().IsShown());

    // Cy's challenge and a new selection come between the challenge and its answer. Ada's accept
    // must still lead to F0_A1 in Istanbul, so the match can't go by whatever was selected or
    // received last.
    Hear("C3", {"Challenge", "Subway"});
    Api().SelectedFriend = {.Id = "F0_B2", .PlayFapIdSender = "B2"};
    Hear("A1", {"Accept", "Istanbul"});
    EXPECT_EQ(World::SceneName(), "SyncScean");
    EXPECT_EQ(Game().GameMode, Enums::GameMode::Friend);
    EXPECT_EQ(Game().inGameScene, Enums::Scean::Istanbul);
    EXPECT_EQ(Api().SelectedFriend->Id, "F0_A1");
}

TEST_F(Friends, EachChallengeIsRefusedTenSecondsAfterItAppears) {
    Hear("A1", {"Challenge", "Subway"});
    // Six of Ada's ten seconds are used up before Bo's challenge replaces hers. If the countdown
    // were not restarted, his box would close after about four seconds.
    StepSeconds(6);
    for (const char* sender : {"B2", "C3"}) {
        Hear(sender, {"Challenge", "Subway"});
        EXPECT_EQ(Box().GetObject().Require<AutoRefuseChallengeScript>().Text->GetText(), "S 10");
        StepSeconds(9.8);
        EXPECT_TRUE(Box().IsShown());
        // 9.8 s and then 10.2 s enclose the limit, with a small margin for the frames that Hear
        // has already stepped.
        StepSeconds(0.4);
        EXPECT_FALSE(Box().IsShown());
    }
    EXPECT_EQ(World::SceneName(), "Main");
}

TEST_F(Friends, AChallengeThatAnotherFriendsTakesThePlaceOfIsRefused) {
    ScriptedServer server;
    BackEnd::Get().ResumeLogin({.PresencePort = server.port});
    DataInitialize::Get().SettingGame.URLSceneServer = "http://127.0.0.1/bundles/";
    Presence().Login("");
    server.Accept();
    // Each string is preceded by its length: 5 for Login, and octal 11, which is 9, for A1_B2_C3_.
    // The sv suffix on the reply below keeps its zero bytes, where a plain C string would end at
    // the first.
    server.Expect("\5Login\2F0\2Id\2Me\11A1_B2_C3_"sv);
    server.Send("\11\0\0\0"sv);
    ASSERT_TRUE(Eventually([] { return !Presence().TavrinView.IdCastomer().empty(); }));
    // Reads the connection's id when called, so it can be used only after the wait above has seen
    // one; stoi throws on an empty string.
    const auto refusal = [](std::string sender) {
        const std::vector<std::string> words{"Reject", "Subway"};
        return wire::presence::Encode(wire::presence::Send{std::stoi(Presence().TavrinView.IdCastomer()),
                                                           std::move(sender), wire::presence::Send::kByPlayer,
                                                           wire::presence::JoinWords(words)});
    };

    // Ada's repeated challenge must not refuse her own first one. Only Bo's arrival does, so a
    // single refusal for A1 is expected before the one for B2.
    Hear("A1", {"Challenge", "Subway"});
    Hear("A1", {"Challenge", "Subway"});
    Hear("B2", {"Challenge", "Subway"});
    server.Expect(refusal("A1"));
    // Bo is refused by the button and Cy by being replaced, which leaves Ada's newest challenge on
    // show.
    Box().ButtonCancle->clicked.Raise();
    Hear("C3", {"Challenge", "Subway"});
    Hear("A1", {"Challenge", "Subway"});
    server.Expect(refusal("B2"));
    server.Expect(refusal("C3"));
    EXPECT_EQ(Box().TitleText->GetText(), LiteralText("Ada"));
}

TEST_F(Friends, ASubwayChallengeThatCannotBeSentKeepsNobodyWaiting) {
    // Being offline is the premise here: with a connection the challenge could be sent and waiting
    // would be right.
    ASSERT_FALSE(Presence().TavrinView.IsOnline);
    Api().SelectedFriend = {.Id = "F0_A1", .PlayFapIdSender = "A1"};
    Game().GameMode = Enums::GameMode::Friend;
    Panel().Show();
    Panel().InGame->Show();
    Step();
    ASSERT_TRUE(Panel().InGame->GetObject().IsActive());
    Panel().InGame->GetObject().Require<SelectCityModeScript>().BaseButton->clicked.Raise();
    Step();
    EXPECT_FALSE(Panel().InGame->IsShown());
    EXPECT_FALSE(Game().LoadingImage->IsActive());
}

TEST_F(Friends, AChallengeToACityThatIsNotInstalledIsRefusedUnasked) {
    // Guards the premise, since an installed Istanbul would make the box appear.
    ASSERT_FALSE(KovatrimAPIServer::HasIstanbul());
    Hear("A1", {"Challenge", "Istanbul"});
    EXPECT_FALSE(Box().IsShown());
}

// The first ShowInvitation meets a sender who isn't a friend and shows nothing; the second gets to
// Ada's challenge.
TEST_F(Friends, AStoredChallengeIsAnsweredAsShownThoughTheDocumentHasChanged) {
    std::vector<Challengefriend>& stored = Api().FriendSubServer.Challengefriend;
    stored = {Stored({"99", "Stranger"}, "Challenge", "Subway"), Stored(Me().friends[0], "Challenge", "Subway")};
    SystemFriendScript::instance->ShowInvitation();
    EXPECT_FALSE(Box().IsShown());
    SystemFriendScript::instance->ShowInvitation();
    Step();

    // The list is replaced while Ada's box is open. OK must still answer hers, giving A1_F0 and
    // the Basic scene for Subway, and Bo's unanswered entry has to stay in the list.
    stored = {Stored(Me().friends[1], "Challenge", "Istanbul")};
    Box().ButtonOk->clicked.Raise();
    Step();
    EXPECT_EQ(World::SceneName(), "SyncScean");
    EXPECT_EQ(Api().SelectedFriend->Id, "A1_F0");
    EXPECT_EQ(Game().inGameScene, Enums::Scean::Basic);
    EXPECT_EQ(stored.size(), 1);
}

// Ready needs no question. The player's id comes first in F0_B2, whereas accepting Ada's challenge
// elsewhere gives A1_F0: the one who made the challenge leads.
TEST_F(Friends, AReadyChallengeStartsTheMatchInItsCityWithoutAsking) {
    Api().FriendSubServer.Challengefriend = {Stored(Me().friends[1], "Ready", "Istanbul")};
    Panel().Show();
    Step();
    EXPECT_EQ(World::SceneName(), "SyncScean");
    EXPECT_EQ(Api().SelectedFriend->Id, "F0_B2");
    EXPECT_EQ(Game().inGameScene, Enums::Scean::Istanbul);
    EXPECT_TRUE(Api().FriendSubServer.Challengefriend.empty());
}

TEST_F(Friends, TheFriendsPanelsOwnBoxAnswersAStoredChallenge) {
    Panel().Show();
    Step();
    std::vector<Challengefriend>& stored = Api().FriendSubServer.Challengefriend;
    stored = {Stored(Me().friends[0], "Challenge", "Subway"), Stored(Me().friends[1], "Challenge", "Subway")};
    MessageUI& box = *Panel().MessageBox;
    // The argument is an index into the stored list. Refusing entry 1 removes Bo and leaves Ada at
    // 0, which the second half accepts.
    Panel().MessageChallenge(1);
    Step();
    EXPECT_EQ(box.TitleText->GetText(), LiteralText("Bo"));
    box.ButtonCancle->clicked.Raise();
    Step();
    EXPECT_FALSE(box.IsShown());
    EXPECT_EQ(World::SceneName(), "Main");
    ASSERT_EQ(stored.size(), 1);

    Panel().MessageChallenge(0);
    Step();
    box.ButtonOk->clicked.Raise();
    Step();
    EXPECT_EQ(World::SceneName(), "SyncScean");
    EXPECT_EQ(Api().SelectedFriend->Id, "A1_F0");
    EXPECT_TRUE(stored.empty());
}

// With no server behind the menu, every add fails.
TEST_F(Friends, AnAddThatFailsSaysSo) {
    const MessageUI& box = *Game().Message;
    Api().SendAddFriends("Z9", *Panel().SearchUI->item);
    ASSERT_TRUE(StepUntil([&] { return box.IsShown(); }));
    EXPECT_EQ(box.TextMessge->GetText(), "That player couldn't be added. Try again later.");
    // The first message has to be closed, or the wait below would end at once on the old box.
    box.ButtonOk->clicked.Raise();
    Step();
    ASSERT_FALSE(box.IsShown());

    bool added = false;
    // The overload with a callback must show the same message, take the loading image away and
    // leave the callback uncalled.
    Api().SendAddFriends("Z9", [&] { added = true; });
    ASSERT_TRUE(StepUntil([&] { return box.IsShown(); }));
    EXPECT_EQ(box.TextMessge->GetText(), "That player couldn't be added. Try again later.");
    EXPECT_FALSE(Game().LoadingImage->IsActive());
    EXPECT_FALSE(added);
}

TEST_F(Friends, AServersRequestToLogInAnewTakesANewConnectionAtTheNextLogin) {
    constexpr auto kLogin = "\5Login\2F0\2Id\2Me\11A1_B2_C3_"sv;
    ScriptedServer server;
    BackEnd::Get().ResumeLogin({.PresencePort = server.port});
    DataInitialize::Get().SettingGame.URLSceneServer = "http://127.0.0.1/bundles/";
    Presence().Login("");
    server.Accept();
    server.Expect(kLogin);
    server.Send("\11\0\0\0"sv);
    ASSERT_TRUE(Eventually([] { return Presence().TavrinView.IsOnline.load(); }));

    // Ten seconds after the request, the client means to take a new connection.
    server.Send("\7Receive\0\0\0\0\4None\0"sv);
    // Stepping inside the condition moves game time on while the message travels over the real
    // connection; without it the ten seconds would not pass.
    ASSERT_TRUE(Eventually([&] {
        Step();
        return Presence().TavrinView.OnlyOneConnect.load();
    }));
    EXPECT_TRUE(Presence().TavrinView.IsOnline);
    Presence().SignOut();
    EXPECT_FALSE(Presence().TavrinView.IsOnline);
    Presence().Login("");
    // Read before the next Accept, while the server still has the first connection. An empty
    // result means it closed without a further byte.
    EXPECT_EQ(server.Read(1), "") << "no Disconnect on the old connection, which is closed";
    server.Accept();
    server.Expect(kLogin);
}

// The requests carry names as ids, "Ada" and not A1, so friends can be recognised only by their
// names here. Four requests less Ada and Bo leave the two from Dee.
TEST_F(Friends, RequestsFromFriendsSettleThemselvesAndTheRestGetRows) {
    auto& requests = Api().FriendSubServer.listfriend;
    for (const char* name : {"Ada", "Bo", "Dee", "Dee"}) {
        requests.push_back({.PlayFapIdSender = name, .DisplayNameSender = name, .Order = "Invite"});
    }
    Panel().Show();
    EXPECT_EQ(Panel().Notification->Require<NotificationAnimation>().NotifiText->GetText(), "2");
    Panel().OpenFriendRequests();
    Step();
    const auto rows = Panel().InvitUI->Content->GetAll<MessageInvitationItem>();
    ASSERT_EQ(rows.size(), 2);

    // Refusing one of Dee's two requests clears both.
    rows[0]->NoBtn->clicked.Raise();
    EXPECT_TRUE(requests.empty());
}

TEST_F(Friends, ThoseOnlineAreRankedWithThePlayerByLevelAndTheRestFollow) {
    Me().XPLevel = 5;
    Panel().Show();
    // The status is set before the level, and the order is checked only after a frame, when both
    // are in place.
    const auto show = [&](std::size_t index, bool online, int level) {
        Panel().firendPlayer[index]->ShowStatus(online);
        Panel().firendPlayer[index]->Level = level;
        Step();
    };
    // Cy is offline at level 9 and still comes below the player at level 5. Ada and Bo have no
    // status yet and so no row.
    show(2, false, 9);
    EXPECT_THAT(Listed(), ElementsAre("1Me", "2Cy"));
    // Among those online the levels 7, 5 and 3 give Ada, the player, Bo; Cy stays last despite his
    // 9.
    show(0, true, 7);
    show(1, true, 3);
    EXPECT_THAT(Listed(), ElementsAre("1Ada", "2Me", "3Bo", "4Cy"));

    // With no friends left even the player's own row goes.
    Me().friends.clear();
    Panel().fulllistfriend();
    EXPECT_THAT(Listed(), ElementsAre());
}

} // namespace
} // namespace strivane::test
