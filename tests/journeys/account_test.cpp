/*
 * Checks how progress follows a link between devices, by driving real games through their screens.
 * A folder stands for a device: a game that opens it again carries on from what was stored there.
 * One game makes a link and yields a code, another uses it, and the player then chooses which
 * progress to keep. The tests compare gold, ids and screen texts across restarts, and some put a
 * proxy before the server that refuses chosen requests.
 */
#include "support/faulty_proxy.h"
#include "support/journey_steps.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

namespace strivane::test {
namespace {

using testing::HasSubstr;

// Two games cannot hold one player folder at once, hence the inner scopes that end one game before
// the next opens its folder.
class Account : public testing::Test {
protected:
    /// Links the game to a new account, and gives the code.
    static std::string MakeLink(DrivenGame& game) {
        // The code is read while it is on the screen, before ContinueLink is tapped.
        const std::string screen =
            game.Run("tap FaceBookLogin\n tap LinkName\n type Mira\n wait 0.1\n tap MakeCode\n screen");
        const std::string_view mark = "NewCode \"";
        const std::size_t start = screen.find(mark) + mark.size();
        game.Run("tap ContinueLink\n wait 5");
        // With NewCode "1234-5678" on the screen, start is just past the opening quote and the
        // length runs to the closing one, which gives 1234-5678.
        return screen.substr(start, screen.find('"', start) - start);
    }

    // With a valid code this stops at the choice between OldAccount and CurrentAccount; the caller
    // has to tap one.
    static void UseLink(DrivenGame& game, const std::string& code) {
        game.Run("tap FaceBookLogin\n tap LinkCode\n type " + code + "\n wait 0.1\n tap UseCode\n wait 5");
    }

    // No other game may be open on this folder. The start goes straight to the server, without a
    // test's proxy, and passes no first screens, so the player must have been through them
    // already.
    std::string GoldAtNextStart(std::string_view player) {
        DrivenGame game(folder / player, On(server));
        game.Run("until scene Main");
        return game.Pref("Gold");
    }

    TempDir folder;
    TestServer server{kNoTutorials};
};

TEST_F(Account, ALinkReachesAnotherDeviceWhichKeepsTheProgressThatIsChosen) {
    std::string code;
    std::string linkedGold;
    std::string linkedId;
    {
        DrivenGame game(folder / "first", On(server));
        ReachMenu(game, "First");
        game.Run("tap FollowButton\n tap FacebookURL\n back");
        linkedGold = game.Pref("Gold");
        code = MakeLink(game);
        linkedId = game.Pref("PlayId");
        EXPECT_EQ(game.Pref("Gold"), linkedGold);
        EXPECT_THAT(game.Run("screen"), HasSubstr("NameUser \"Mira-"));
        EXPECT_THAT(game.Log(), Not(HasSubstr(code)));
    }

    // The order matters. Keeping OldAccount leaves the linked account's gold as it was, so
    // linkedGold still holds in the second round; keeping CurrentAccount replaces it.
    for (const std::string card : {"OldAccount", "CurrentAccount"}) {
        std::string kept;
        {
            DrivenGame game(folder / card, On(server));
            ReachMenu(game, card);
            // Two rewards here against one on the first device make the two amounts differ, so the
            // cards can be told apart.
            game.Run("tap FollowButton\n tap FacebookURL\n tap DiscordURL\n back");
            const std::string deviceGold = game.Pref("Gold");
            UseLink(game, code);
            const std::string screen = game.Run("back\n fits\n screen");
            // The space after the number ends the match: an expected 150 does not pass for 1500.
            EXPECT_THAT(screen, HasSubstr("CurrentAccount/Plate/Value \"<sprite=2>" + deviceGold + " "));
            EXPECT_THAT(screen, HasSubstr("OldAccount/Plate/Value \"<sprite=2>" + linkedGold + " "));

            game.Run("tap " + card + "/Keep\n wait 5");
            kept = card == "OldAccount" ? linkedGold : deviceGold;
            EXPECT_EQ(game.Pref("Gold"), kept);
            // The choice decides the progress, not the account: the device takes on the linked id
            // with either card.
            EXPECT_EQ(game.Pref("PlayId"), linkedId);
        }
        EXPECT_EQ(GoldAtNextStart(card), kept);
        // The first device has to find the kept amount too, though the choice was made elsewhere.
        EXPECT_EQ(GoldAtNextStart("first"), kept);
    }
}

TEST_F(Account, NoServerFileHoldsTheLinkedLoginNorItsDigest) {
    DrivenGame game(folder / "player", On(server));
    ReachMenu(game, "Own");
    MakeLink(game);
    // One more upload, from the linked account.
    game.Run("tap FollowButton\n tap FacebookURL\n back\n wait 5");
    const std::string login = game.Pref("FacebookId");
    const std::string digest = game.Pref("HashFaceBookId");
    // An empty text is found at position 0 of any string, so an unset value would look like a leak
    // in each file.
    ASSERT_FALSE(login.empty() || digest.empty());

    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(server.DataFolder())) {
        if (entry.is_regular_file()) {
            std::ifstream file(entry.path(), std::ios::binary);
            const std::string bytes{std::istreambuf_iterator<char>(file), {}};
            EXPECT_EQ(bytes.find(login), std::string::npos) << entry.path();
            EXPECT_EQ(bytes.find(digest), std::string::npos) << entry.path();
            ++files;
        }
    }
    // Without a file to read, the loop above would pass without having checked anything.
    EXPECT_GT(files, 0);
}

TEST_F(Account, ASignOutOffersTheLinkAgainAndStaysOnTheLinkedAccount) {
    DrivenGame game(folder / "player", On(server));
    ReachMenu(game, "Own");
    MakeLink(game);
    const std::string id = game.Pref("PlayId");
    const std::string name = game.Pref("PlayerName");
    game.Run("tap SettingButton\n tap DataBtn\n tap LogoutButton\n wait 0.5");
    EXPECT_THAT(game.Try("pref FacebookId").error, HasSubstr("nothing is stored"));
    // The form for the name opens again with the old name filled in, so saving it below keeps the
    // name.
    EXPECT_THAT(game.Run("screen"), HasSubstr("UserUI/Dialog/Content/Username/Typed \"" + name + "\""));

    game.Run("tap FemaleButton\n tap UserUI/Dialog/Content/Buttons/SaveButton\n until gone UserUI\n back");
    EXPECT_THAT(game.Run("screen"), HasSubstr("NameUser \"" + name + "\""));
    game.Run("until tappable FaceBookLogin");
    EXPECT_EQ(game.Pref("PlayId"), id);
}

TEST_F(Account, ALinkThatFailsLeavesTheDeviceOnItsOwnAccount) {
    FaultyProxy proxy(server.Port());
    std::string id;
    {
        DrivenGame game(folder / "player", {"--server", proxy.Url()});
        ReachMenu(game, "Own");
        id = game.Pref("PlayId");
        UseLink(game, "1234-5678");
        // The number is a limit in seconds: 0 asks that the message is there already, with no
        // waiting.
        game.Run("until visible WrongCode 0\n back\n until gone SignIn 1");

        // The code just tried was wrong; this failure comes from a refused request while a new
        // link is being made.
        proxy.Spoil("/client/combined-info", FaultyProxy::Fault::Refuse);
        MakeLink(game);
        game.Run("until visible \"Try again\" 0");
    }
    // Without the proxy, a restart shows whether the broken attempt left anything behind in the
    // folder.
    DrivenGame game(folder / "player", On(server));
    ReturnToMenu(game);
    game.Run("until visible \"Own\" 0\n until visible FaceBookLogin 0");
    EXPECT_EQ(game.Pref("PlayId"), id);
}

TEST_F(Account, ACrashBeforeTheChoiceLosesNeitherAccountsProgress) {
    std::string code;
    std::string linkedGold;
    {
        DrivenGame game(folder / "first", On(server));
        ReachMenu(game, "First");
        // Taken on this device alone, so a TwitterButton stored on the second one would show that
        // the two accounts' progress had been mixed.
        game.Run("tap FollowButton\n tap TwitterURL\n back");
        code = MakeLink(game);
        linkedGold = game.Pref("Gold");
    }
    DrivenGame game(folder / "second", On(server));
    ReachMenu(game, "Second");
    // In such quick succession that the wallet is still holding the last save back when the link begins.
    game.Run("tap FollowButton\n tap FacebookURL\n tap DiscordURL\n back");
    const std::string deviceGold = game.Pref("Gold");
    UseLink(game, code);
    game.Run("until visible OldAccount 0");
    // The game is killed while the choice is still open, so neither card has been tapped when the
    // folder is opened again.
    game.Kill();

    {
        DrivenGame again(folder / "second", On(server));
        ReturnToMenu(again);
        EXPECT_EQ(again.Pref("Gold"), deviceGold);
        EXPECT_THAT(again.Run("screen"), HasSubstr("NameUser \"Second\""));
        EXPECT_EQ(again.Pref("DiscordButton"), "1");
        EXPECT_THAT(again.Try("pref TwitterButton").error, HasSubstr("nothing is stored"))
            << "the other account's reward is not this one's";
    }
    EXPECT_EQ(GoldAtNextStart("first"), linkedGold);
}

TEST_F(Account, ADeviceWhoseSaveWasNotReadAtLoginOffersAndKeepsWhatItHolds) {
    std::string code;
    {
        DrivenGame game(folder / "first", On(server));
        ReachMenu(game, "First");
        code = MakeLink(game);
    }
    {
        DrivenGame game(folder / "second", On(server));
        ReachMenu(game, "Second");
        game.Run("tap FollowButton\n tap FacebookURL\n back\n wait 5");
    }
    // What the server and the device agree on before the fault: the gold with one reward taken.
    const std::string stored = GoldAtNextStart("second");

    FaultyProxy proxy(server.Port());
    // Set before the game starts, so that the login's own request for the save is the one that
    // fails.
    proxy.Spoil("/client/get-user-data", FaultyProxy::Fault::Refuse);
    DrivenGame game(folder / "second", {"--server", proxy.Url()});
    ReturnToMenu(game);
    // Lifted once the menu is reached: the session goes on without the save it missed, but later
    // requests get through.
    proxy.Spoil("", FaultyProxy::Fault::None);
    game.Run("tap FollowButton\n tap DiscordURL\n back\n wait 5");
    const std::string deviceGold = game.Pref("Gold");
    // Were the two amounts equal, the checks below could not tell the device's gold from the
    // stored one.
    ASSERT_NE(deviceGold, stored);

    UseLink(game, code);
    EXPECT_THAT(game.Run("back\n screen"), HasSubstr("CurrentAccount/Plate/Value \"<sprite=2>" + deviceGold + " "));
    game.Run("tap CurrentAccount/Keep\n wait 5");
    EXPECT_EQ(game.Pref("Gold"), deviceGold);
    EXPECT_EQ(GoldAtNextStart("first"), deviceGold);
}

TEST_F(Account, AFailedUploadNeitherSkipsTheChoiceNorTheDeletion) {
    FaultyProxy proxy(server.Port());
    {
        DrivenGame game(folder / "player", {"--server", proxy.Url()});
        ReachMenu(game, "Mira");
        const std::string id = game.Pref("PlayId");
        // Leaves time for the uploads of the first visit, so that the refusal meets the one that
        // follows the reward.
        game.Run("wait 5");
        proxy.Spoil("\"SaveLoad\":", FaultyProxy::Fault::Refuse);
        game.Run("tap FollowButton\n tap FacebookURL\n back\n wait 5");
        proxy.Spoil("", FaultyProxy::Fault::None);

        MakeLink(game);
        // Uploads would get through again by now, yet the link has to stop at "Try again" with the
        // device's own id in place.
        game.Run("until visible \"Try again\" 0\n back");
        EXPECT_EQ(game.Pref("PlayId"), id);
        game.Run("tap SettingButton\n tap WithdrawBtn\n tap WithDrowButton\n tap ButtonOk\n wait 5");
        // A command that does nothing is enough to learn whether the game still answers.
        EXPECT_EQ(game.Try("wait 0").error, "the game has ended");
    }
    DrivenGame game(folder / "player", On(server));
    PassFirstScreens(game);
    game.Run("until scene Main");
    // The folder is the same, but the first screens come again and the gold starts at 0: the
    // reward taken before the deletion is gone.
    EXPECT_THAT(game.Run("screen"), HasSubstr("StoreButton/Label \"0\""));
}

TEST_F(Account, SettingsAreStoredAndAWithdrawalLeavesNothingToComeBack) {
    FaultyProxy proxy(server.Port());
    {
        DrivenGame game(folder / "player", {"--server", proxy.Url()});
        ReachMenu(game, "Mira");
        game.Run("tap SettingButton\n drag Mainslider/Travel/Knob AudioBtn\n fits");
        EXPECT_EQ(game.Pref("MainSound"), "0");
        // The default puts the sound back to 0.5 after the drag to 0. The switch to German is why
        // the buttons further down are tapped by their German labels.
        game.Run("tap DefaultButton\n tap LanguageButton\n tap germanButton\n until visible \"Übernehmen\" 1\n back");
        EXPECT_EQ(game.Pref("MainSound"), "0.5");

        game.Run("wait 5\n tap FollowButton\n tap FacebookURL\n tap DiscordURL\n back");
        proxy.Spoil("\"SaveLoad\":\"\"", FaultyProxy::Fault::Refuse);
        // The first attempt at deletion is refused and has to leave the game running with a
        // message; the repeat, once the fault is lifted, ends it.
        game.Run("tap SettingButton\n tap WithdrawBtn\n tap WithDrowButton\n tap \"Löschen\"\n wait 5\n"
                 "until visible SharedMessage 0");
        proxy.Spoil("", FaultyProxy::Fault::None);
        game.Run("tap \"Wiederholen\"\n wait 5");
        EXPECT_EQ(game.Try("wait 0").error, "the game has ended");
    }
    DrivenGame game(folder / "player", On(server));
    PassFirstScreens(game);
    game.Run("until scene Main");
    EXPECT_THAT(game.Run("screen"), HasSubstr("StoreButton/Label \"0\""));
}

} // namespace
} // namespace strivane::test
