/*
 * Checks what the menu's top bar shows by writing the player's fields, calling
 * FullInformationHeaderUI and reading the widgets back. Both fixtures store a player name, load
 * the "Main" scene and step it before a test touches the bar. The invitations fixture also works
 * against a test server, so its tests call Settle before they read a result.
 */
#include "backend/api_server.h"
#include "core/registries.h"
#include "game_support/served_game.h"
#include "menus/header_ui.h"
#include "online/stored_challenges.h"
#include "platform/ui/rect.h"
#include "platform/ui/text.h"

namespace strivane::test {
namespace {

HeaderUI& Bar() {
    return *HeaderUI::instance;
}

/// The share of the level's way that the bar shows.
float Fill() {
    // The pivot runs against the fill: a pivot of 0.9 means that a tenth of the bar is shown.
    return 1 - Bar().XPImage->Pivot().x;
}

class TopBar : public GameFixture {
protected:
    TopBar() {
        store.Writing("PlayerName", "Mira");
        World::LoadScene("Main");
        Step(2);
    }
};

TEST_F(TopBar, TheLevelsBarRunsFromATenthToNineTenthsAndStaysAtTheTop) {
    const struct {
        int level, points;
        float fill;
    } cases[] = {{1, 0, 0.1f}, {1, 50, 0.5f}, {1, 100, 0.9f}, {3, 295, 0.5f}, {3, 1000, 0.9f}, {50, 60000, 0.9f}};
    // Level 1 goes from 0 to 100 points, so 50 points land halfway between 0.1 and 0.9, at 0.5.
    // The 1000 points at level 3 are held at 0.9.
    for (const auto& [level, points, fill] : cases) {
        Me().XPLevel = level;
        Me().XPPoint = points;
        Bar().FullInformationHeaderUI();
        EXPECT_NEAR(Fill(), fill, 1e-4) << level << " " << points;
        EXPECT_EQ(Bar().XPTxt->GetText(), "LV " + std::to_string(level));
    }
}

TEST_F(TopBar, ACountryIsShownByItsExactCodeOrElseAsTurkey) {
    const FlagsContry& flags = *Game().flagsContry;
    // The lower-case "de" shows that the match depends on case, and the empty code takes the same
    // fallback as an unknown one.
    for (const auto& [code, shown] : {std::pair{"DE", "DE"}, {"de", "TR"}, {"", "TR"}, {"XX", "TR"}}) {
        Me().Contry = code;
        Bar().FullInformationHeaderUI();
        EXPECT_EQ(Bar().CountryText->GetText(), flags.Find(shown)->NameContry) << code;
    }
}

/// The menu of a player whom two others have asked to be friends, and one has refused.
class TopBarInvitations : public ServedGameFixture {
protected:
    TopBarInvitations() {
        KovatrimAPIServer& api = *KovatrimAPIServer::instance;
        api.Playerid = login;
        api.InfoPlayerPayload.Profile = {.PlayerId = login.PlayerId, .DisplayName = "Gil"};
        Data().SettingGame.URLFriends = server.Url() + "/Friends.aspx";
        store.Writing("PlayerName", "Gil");
        Me().NamePlayer = "Gil";
        World::LoadScene("Main");
        Step(2);
        Settle();
    }

    /// Another player of the same server.
    struct Other : TestClient {
        Other(const TestServer& server, const std::string& name) : TestClient(server.Url()) { LogIn(name, name); }

        // The teller goes into PlayFapId and the player addressed into PlayFapIdSender.
        void Tell(const std::string& order, const std::string& other) {
            Post("/Friends.aspx",
                 {{"PlayFapId", PlayerId()}, {"DisplayName", "Forged"}, {"PlayFapIdSender", other}, {"Order", order}});
        }
    };
};

TEST_F(TopBarInvitations, TheBadgeCountsOnlyRequestsAndSaysTheSameEachTime) {
    Other ada(server, "Ada");
    Other bea(server, "Bea");
    Other cyd(server, "Cyd");
    for (Other* asking : {&ada, &bea}) {
        asking->Ask(AddFriendRequest{login.PlayerId});
        asking->Tell("Invite", login.PlayerId);
    }
    // The third entry runs the other way: the player asks Cyd, who refuses. It belongs to the list
    // of three but must not raise the badge above 2.
    KovatrimAPIServer::instance->SendAddFriends(cyd.PlayerId(), [] {});
    Settle();
    KovatrimAPIServer::instance->ConnectWithSubServer(Enums::FriendAndChallenge::Invite, cyd.PlayerId(), "Cyd");
    Settle();
    cyd.Tell("Refuse", login.PlayerId);

    SystemFriendScript::PlayerOnline();
    Settle();
    ASSERT_EQ(KovatrimAPIServer::instance->FriendSubServer.listfriend.size(), 3);
    EXPECT_EQ(Bar().CountMessageText->GetText(), "2");
    // A second refresh must set the count anew; adding to it would show 4.
    Bar().FullInformationHeaderUI();
    EXPECT_EQ(Bar().CountMessageText->GetText(), "2");
    EXPECT_TRUE(Bar().CountBadge->IsActive());
}

} // namespace
} // namespace strivane::test
