/*
 * Takes the game from launch to the menu in good and bad conditions: first and later starts, no
 * server, refused and stalled requests, damaged files, and progress kept in the cloud. The StartUp
 * fixture holds one player folder, a server and a proxy in front of it; a game started with
 * ThroughProxy sends its requests where proxy.Spoil can reach them. A spoiled request is picked by
 * a piece of its text, and stays spoiled until the next call of Spoil. Tests with title data of
 * their own call Configure and then Start before the game is launched. FailedRequest repeats one
 * test for every row of kChain, and CloudSave adds an account and helpers that start the game
 * again.
 */
#include "support/faulty_proxy.h"
#include "support/journey_steps.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <fstream>

namespace strivane::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using Fault = FaultyProxy::Fault;

// Ends with a line break so that further commands can be appended.
constexpr const char* kRetry = "until visible \"Try again\" 30\n";

class StartUp : public testing::Test {
protected:
    std::vector<std::string> ThroughProxy() const { return {"--server", proxy.Url()}; }

    // Finds a .zip file in the player's folder, or returns an empty path if there is none. The
    // folder must exist, so a game has to have run there first.
    fs::path CachedCity() const {
        for (const auto& file : fs::directory_iterator(player)) {
            if (file.path().extension() == ".zip") {
                return file;
            }
        }
        return {};
    }

    TempDir folder;
    const fs::path player = folder / "player";
    // Declared before the proxy, which needs its port.
    TestServer server{kNoTutorials};
    FaultyProxy proxy{server.Port()};
};

TEST_F(StartUp, AFirstRunAsksForANameAndASecondGoesStraightToTheMenu) {
    // Looks like a markup tag and a format placeholder; the menu must show it letter by letter.
    const std::string name = "<sprite=1>_{0}";
    {
        DrivenGame game(player, On(server));
        ReachMenu(game, name);
        EXPECT_THAT(game.Run("screen"), HasSubstr("NameUser \"" + name + "\""));
        game.Run("tap EndlessButton\n until scene Game");
    }
    // Leaves a file of 18 bytes, so a size above 1000 further down proves a new download.
    std::ofstream(CachedCity()) << "no longer a bundle";

    DrivenGame game(player, On(server));
    EXPECT_FALSE(game.Shows("PrivacyBtn"));
    ReturnToMenu(game);
    EXPECT_FALSE(game.Shows("MessageBox"));
    EXPECT_GT(fs::file_size(CachedCity()), 1000) << "a damaged city is fetched again";
    game.Run("tap RateUSButton\n tap RateUsBtn\n back\n tap \"Yes\"");
    // Even a command that does nothing reports that the game is gone.
    EXPECT_EQ(game.Try("wait 0").error, "the game has ended");
}

TEST_F(StartUp, AnEndlessRunIsInTheCityThatWasChosenLast) {
    DrivenGame game(player, On(server));
    ReachMenu(game, "Mira");
    for (const auto& [button, scene] : {std::pair("IstanbulButton", "Istanbul"), std::pair("BaseButton", "Game")}) {
        // Used twice for each city: for the race chosen by its button, and for the endless run
        // that must then open the same scene. The second city shows that the choice can change.
        const std::string run =
            fmt::format("until scene {}\n wait 5\n tap PauseBtn\n tap ExitBtn\n until scene Main", scene);
        game.Run(fmt::format("tap OnlineModeButton\n tap EventLegaButton\n tap {}\n{}", button, run));
        game.Run("tap EndlessButton\n" + run);
    }
}

TEST_F(StartUp, ThePromptIsHarmlessOnceTheMenuIsOpen) {
    DrivenGame game(player, ThroughProxy());
    ReachMenu(game, "Mira");
    const std::string gold = game.Pref("Gold");
    // Saving the profile sends the refused request and so raises the prompt. The fault is lifted
    // at once, so that whatever the player taps next can succeed.
    const auto raisePrompt = [&] {
        proxy.Spoil("/client/combined-info", Fault::Refuse);
        game.Run(std::string("tap ProfileButton\n tap MaleButton\n tap SaveButton\n") + kRetry);
        proxy.Spoil("", Fault::None);
    };
    raisePrompt();
    game.Run("tap \"Try again\"\n wait 5\n tap SaveButton\n until gone ProfileUI 5");
    // The second time the prompt is answered with its other button, which leads into a run. Name
    // and gold must be unchanged afterwards.
    raisePrompt();
    game.Run("tap ButtonOk\n until scene Game\n wait 5\n tap PauseBtn\n tap ExitBtn");
    game.Run("until scene Main\n until visible \"Mira\" 0\n until visible \"" + gold + "\" 0");
}

TEST_F(StartUp, EachVideoPaysItsGoldOnce) {
    server.Configure("titleData: {IsTutorial: 0, GoldWinOnline: 25}");
    server.Start();
    DrivenGame game(player, On(server));
    ReachMenu(game, "Mira");
    const int before = std::stoi(game.Pref("Gold"));
    for (const int videos : {1, 2}) {
        game.Run("tap AdsButton\n until tappable OkButton\n tap OkButton\n wait 2");
        // A video pays half of GoldWinOnline, rounded down: 25 gives 12, so the gold is 12 above
        // the start after the first video and 24 after the second.
        EXPECT_EQ(std::stoi(game.Pref("Gold")), before + 12 * videos);
    }
}

TEST_F(StartUp, ATakenNameIsRefused) {
    // Takes the name on the server before the game starts. After the refusal the player can still
    // go on as a guest.
    server.NewPlayer("Mira");
    DrivenGame game(player, On(server));
    PassFirstScreens(game);
    game.Run(R"(
        until scene Main
        tap "Log in"
        tap Username
        type Mira
        tap MaleButton
        tap SaveButton
        until visible MessageBox 5
        tap ButtonOk
        tap GuestButton
        until gone UserUI 5
    )");
    EXPECT_THAT(game.Pref("PlayerName"), testing::MatchesRegex("Guest-[0-9a-f]{5}"));
}

TEST_F(StartUp, TheGameBringsItsOwnServer) {
    // Started without a server address; the id in PlayId shows that a login took place all the
    // same.
    DrivenGame game(player);
    PassFirstScreens(game);
    game.Run("until scene Main");
    EXPECT_THAT(game.Pref("PlayId"), testing::MatchesRegex("[0-9A-F]+"));
}

TEST_F(StartUp, ARefusedVersionGoesNoFurther) {
    server.Configure("titleData: {Version: 0.9_1.0}");
    server.Start();
    DrivenGame game(player, On(server));
    PassFirstScreens(game);
    // Neither the back key nor 30 seconds of waiting may get past the notice. The closing 0 asks
    // for the state at that moment, without waiting.
    game.Run("until visible \"Update\"\n tap \"Update\"\n back\n wait 30\n until visible \"Update\" 0\n until scene "
             "Entry 0");
    EXPECT_THAT(game.Log(), HasSubstr("Opening web page"));
}

TEST_F(StartUp, WithNoServerARetryGetsInOnceItIsBack) {
    server.Stop();
    DrivenGame game(player, On(server));
    PassFirstScreens(game);
    // The first retry is made while the server is still down and has to end at the prompt again.
    game.Run(std::string(kRetry) + "tap \"Try again\"\n" + kRetry);
    server.Start();
    game.Run("tap \"Try again\"\n until scene Main\n until visible \"Create\" 0");
}

TEST_F(StartUp, OfflinePlayChangesNothingThatIsStored) {
    const auto stored = [&] {
        std::ifstream file(player / "state" / "preferences", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    };
    {
        DrivenGame game(player, On(server));
        ReachMenu(game, "Mira");
    }
    const std::string before = stored();
    // If the file could not be read, both texts would be empty and the comparison at the end would
    // pass for nothing.
    ASSERT_THAT(before, HasSubstr("Mira"));
    server.Stop();

    DrivenGame game(player, On(server));
    game.Run(std::string(kRetry) + R"(
        tap "Endless run"
        until scene Main
        fits
        tap OfflineEndlessButton
        until scene Game
        wait 20
        tap PauseBtn
        tap ExitBtn
        until tappable OfflineEndlessButton
        quit
    )");
    // The game must have ended before the file is read, so that its last writes are included.
    EXPECT_EQ(game.WaitForExit(), EXIT_SUCCESS);
    EXPECT_EQ(stored(), before);
}

struct ChainStep {
    const char* name;
    /// What marks its request.
    const char* request;
    // True if a failure stops the start at the prompt, false if the game goes on to the menu
    // without the answer.
    bool prompts;
};

// Some markers are part of an address, others part of what is sent. They are compared with the
// requests' text, so their spelling must stay that of the requests.
constexpr ChainStep kChain[] = {{"Login", "/client/login", true},
                                {"Time", "/client/time", true},
                                {"FirstDefaults", "DeviceLangauge", true},
                                {"SecondDefaults", "DeviceModel", true},
                                {"CombinedInfo", "/client/combined-info", true},
                                {"Store", "/client/store", true},
                                {"City", ".zip", true},
                                {"WebData", "/API.aspx", true},
                                {"Offer", "Offer1", false},
                                {"Friends", "/client/friends", false},
                                {"CloudSave", "/client/get-user-data", false}};

// PrintToStringParamName builds the test names from this, so a step's name must be unique and
// consist of letters, digits and underscores.
void PrintTo(const ChainStep& step, std::ostream* out) {
    *out << step.name;
}

class FailedRequest : public StartUp, public testing::WithParamInterface<ChainStep> {};

TEST_P(FailedRequest, EndsAtAPromptOrInTheMenu) {
    server.Configure("titleData: {IsTutorial: 0, Offer1Button: 1}");
    server.Start();
    for (const Fault fault : {Fault::Refuse, Fault::Nonsense}) {
        proxy.Spoil(GetParam().request, fault);
        // A folder for each fault makes the second game a first run too.
        DrivenGame game(folder / (fault == Fault::Refuse ? "refused" : "nonsense"), ThroughProxy());
        PassFirstScreens(game);
        // For a step that prompts, the fault is lifted before the retry. For the others it stays
        // in force all the way to the menu.
        if (GetParam().prompts) {
            game.Run(kRetry);
            proxy.Spoil("", Fault::None);
            game.Run("tap \"Try again\"");
        }
        game.Run("until scene Main 30\n until visible \"Create\" 0");
    }
}

INSTANTIATE_TEST_SUITE_P(StartUp, FailedRequest, testing::ValuesIn(kChain), testing::PrintToStringParamName());

TEST_F(StartUp, AStalledDownloadEndsAtThePromptAndLeavesNoFile) {
    proxy.Spoil(".zip", Fault::Stall);
    DrivenGame game(player, ThroughProxy());
    PassFirstScreens(game);
    game.Run("until visible \"0 MB/ 17 MB\"\n" + std::string(kRetry) + "tap \"Endless run\"\n until scene Main");
    EXPECT_THAT(game.Log(), HasSubstr("stalled"));
    // A download cut short must leave no .zip behind, which a later start could take for the city.
    EXPECT_EQ(CachedCity(), fs::path());
}

TEST_F(StartUp, ABundleNameThatIsAPathIsRefused) {
    // Joined to the player's folder, this name would lead out of it.
    server.Configure("titleData: {UpdateCity: ../escape.zip}");
    server.Start();
    DrivenGame game(player, On(server));
    PassFirstScreens(game);
    game.Run(kRetry);
    EXPECT_THAT(game.Log(), HasSubstr("not a plain file name"));
}

TEST_F(StartUp, TitleDataWithoutTheCitysAddressEndsAtThePromptAndAWrongNumberIsLogged) {
    server.Configure("titleData: {AssetsBundle: '', GoldWinOnline: lots}");
    server.Start();
    DrivenGame game(player, On(server));
    PassFirstScreens(game);
    game.Run(kRetry);
    // Both messages come from one start, so the first problem does not keep the second from being
    // logged.
    EXPECT_THAT(game.Log(), HasSubstr("there is no AssetsBundle"));
    EXPECT_THAT(game.Log(), HasSubstr("GoldWinOnline is not a number"));
}

TEST_F(StartUp, ADamagedCatalogueIsToldToThePlayer) {
    // Puts a spoiled catalogue into a content folder of the test's own, which the game is then
    // told to use.
    folder.Write("content/IAP.json", "tampered");
    DrivenGame game(player, {"--content", folder / "content"});
    PassFirstScreens(game);
    game.Run("until visible SharedMessage\n tap \"Close\"");
    EXPECT_EQ(game.WaitForExit(), EXIT_SUCCESS);
}

// Starts every test with an account that exists on the server and a closed game. Earn and
// GoldAtNextStart open a game on the same folder and close it on return, so Reinstall's game must
// be closed before they are called.
class CloudSave : public StartUp {
protected:
    /// Starts the game again, and earns gold by following a page.
    std::string Earn(const char* page) {
        DrivenGame game(player, ThroughProxy());
        ReturnToMenu(game);
        game.Run(std::string("tap FollowButton\n tap ") + page + "\n wait 5");
        return game.Pref("Gold");
    }

    std::string GoldAtNextStart() {
        DrivenGame game(player, ThroughProxy());
        // The wait leaves time for the exchange with the cloud that follows the login.
        game.Run("until scene Main\n wait 5");
        return game.Pref("Gold");
    }

    /// The device keeps only its id, and with that its account.
    DrivenGame& Reinstall() {
        // The old game goes first, so that it cannot write the preferences again after they are
        // removed. The returned reference is good until the next Reinstall or reset.
        reinstalled.reset();
        fs::remove(player / "state" / "preferences");
        PassFirstScreens(reinstalled.emplace(player, ThroughProxy()));
        reinstalled->Run("until scene Main\n wait 5");
        return *reinstalled;
    }

    void SetUp() override {
        DrivenGame game(player, ThroughProxy());
        ReachMenu(game, "Mira");
        id = game.Pref("PlayId");
    }

    std::string id;
    std::optional<DrivenGame> reinstalled;
};

TEST_F(CloudSave, AReinstallGetsItsProgressBackAndNobodyElseCanReadIt) {
    const std::string gold = Earn("FacebookURL");
    // Puts a gift into the player's mailbox. It is added to the diamonds already there, so the
    // check below asks for at least 7000.
    ASSERT_EQ(server.SetData(id, "IncreaseDiamond", "7000"), 0);

    DrivenGame& game = Reinstall();
    game.Run("tap \"Log in\"\n until visible \"Mira\" 0");
    EXPECT_EQ(game.Pref("Gold"), gold);
    EXPECT_GE(std::stoi(game.Pref("Diamond")), 7000) << "the mailbox is not reset";

    TestClient stranger(server.Url());
    stranger.LogIn("stranger");
    // Another player may ask for the record by its owner's id but gets nothing.
    EXPECT_TRUE(stranger.Ask(GetUserDataRequest{id, {"SaveLoad"}}).Data.empty());
}

TEST_F(CloudSave, ProgressThatNeverReachedTheCloudIsUploadedAtTheNextLogin) {
    const std::string uploaded = Earn("FacebookURL");
    // The colon makes the marker fit a request that sends the record, not one that merely names
    // it.
    proxy.Spoil("\"SaveLoad\":", Fault::Refuse);
    const std::string unsent = Earn("DiscordURL");
    ASSERT_NE(unsent, uploaded);

    proxy.Spoil("", Fault::None);
    // The device's newer progress must win at this start and be uploaded; the reinstall then
    // proves that it reached the cloud.
    EXPECT_EQ(GoldAtNextStart(), unsent);
    EXPECT_EQ(Reinstall().Pref("Gold"), unsent);
}

TEST_F(CloudSave, ARecordThatIsTooLongStaysOnTheDeviceAndIsNotWiped) {
    std::string items = "7";
    // Grows by two characters from one, so it stops at 10001 characters, which is 5001 items.
    while (items.size() < 10000) {
        items += ",7";
    }
    ASSERT_EQ(server.SetData(id, "SaveLoad", R"({"Gold":777,"XP":1,"Slot":2,"ItemHelper":[)" + items + "]}"), 0);
    const std::string gold = Earn("FacebookURL");
    ASSERT_NE(gold, "777");
    EXPECT_EQ(GoldAtNextStart(), gold);
    // The cloud still has the record from before, since the longer one stayed on the device.
    EXPECT_EQ(Reinstall().Pref("Gold"), "777");
}

TEST_F(CloudSave, ANewDeviceThatCouldNotReadTheSaveDoesNotOverwriteIt) {
    const std::string gold = Earn("FacebookURL");
    ASSERT_EQ(server.SetData(id, "IncreaseGold", "1"), 0);
    proxy.Spoil("/client/get-user-data", Fault::Refuse);
    // Only the gift of 1 is there, because the save could not be read. This poor state must not
    // replace the save, as the next start shows.
    EXPECT_EQ(Reinstall().Pref("Gold"), "1");
    reinstalled.reset();

    proxy.Spoil("", Fault::None);
    EXPECT_EQ(GoldAtNextStart(), gold);
}

TEST_F(CloudSave, AGiftIsTakenOnceThoughItsMailboxCouldNotBeEmptied) {
    const int gold = std::stoi(GoldAtNextStart());
    ASSERT_EQ(server.SetData(id, "IncreaseGold", "100"), 0);
    // Refuses the request that sets the mailbox back to "0", so the gift is still there at the
    // next start.
    proxy.Spoil(R"("IncreaseGold":"0")", Fault::Refuse);
    EXPECT_EQ(GoldAtNextStart(), std::to_string(gold + 100));
    EXPECT_EQ(GoldAtNextStart(), std::to_string(gold + 100)) << "the same gift, still waiting";

    proxy.Spoil("", Fault::None);
    // This start can empty the mailbox but must not pay the gift again.
    EXPECT_EQ(GoldAtNextStart(), std::to_string(gold + 100));
    ASSERT_EQ(server.SetData(id, "IncreaseGold", "100"), 0);
    EXPECT_EQ(GoldAtNextStart(), std::to_string(gold + 200)) << "once emptied, a like gift is a new one";
}

TEST_F(CloudSave, AnotherDevicesRecordWinsAndADamagedOneChangesNothing) {
    const std::string gold = Earn("FacebookURL");
    // A text cut short, a record without fields and a value of the wrong type.
    for (const char* damaged : {"{\"Gold\":", "{}", "{\"Gold\":\"much\"}"}) {
        ASSERT_EQ(server.SetData(id, "SaveLoad", damaged), 0);
        EXPECT_EQ(GoldAtNextStart(), gold) << damaged;
    }

    // CurrentDailyChallenge is given twice, and the "5" from GeneralData must win over the 2.
    // ArmsPlayer comes as a bare list and is stored inside an object.
    ASSERT_EQ(server.SetData(id, "SaveLoad", R"({"Gold":777,"XP":1,"Slot":2,"CurrentDailyChallenge":2,"ArmsPlayer":[1],
        "ItemHelper":[7,2],"GeneralData":[{"Key":"CurrentDailyChallenge","Value":"5"}]})"),
              0);
    DrivenGame game(player, On(server));
    game.Run("until scene Main");
    EXPECT_EQ(game.Pref("Gold"), "777");
    EXPECT_EQ(game.Pref("CurrentDailyChallenge"), "5");
    EXPECT_EQ(game.Pref("ArmsPlayer"), R"({"list":[1]})");
}

} // namespace
} // namespace strivane::test
