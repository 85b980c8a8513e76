/*
 * Plays two games against one test server through search, friend request, answer, presence and
 * challenge. The fixture brings both players to the menu, and its helpers build on each other:
 * Befriend needs AskBo, and Challenge needs two friends who see each other. News from one game
 * reaches the other through the server at no fixed game time, so the tests poll with Awaits or
 * BothReach instead of waiting for a set period.
 */
#include "support/eventually.h"
#include "support/faulty_proxy.h"
#include "support/journey_steps.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace strivane::test {
namespace {

using testing::HasSubstr;
using testing::Not;

// This name looks like a markup tag with a format placeholder, so the screen checks pass only if
// it is shown exactly as typed. The other name mixes a left-to-right and a right-to-left script.
constexpr const char* kAnn = "<sprite=1>_{0}";
constexpr const char* kBo = "Юля ليلى";
constexpr const char* kAccept = "tap MessageUIChallenge/Dialog/Content/Buttons/ButtonOk";
constexpr const char* kDecline = "tap MessageUIChallenge/Dialog/Content/Buttons/ButtonCancle";

/// Steps frame by frame until a state that the other game brings about: game time says nothing of when that is.
[[nodiscard]] bool Awaits(DrivenGame& game, std::string_view state) {
    // An attempt that ends without the state returns an error, which here means "not yet" and
    // leads to the next attempt.
    return Eventually([&] { return game.Try(fmt::format("until {} 0.02", state)).error.empty(); });
}

// Needs the panel for adding friends to be open. It erases first, so that a second search does not
// start from the name typed before.
void Search(DrivenGame& game, std::string_view name) {
    game.Run(fmt::format("tap SearchName\n erase\n type {}\n tap SearchButton\n wait 0.1", name));
}

class FriendJourney : public testing::Test {
protected:
    // Leaves Ann on the panel for adding friends, where Search works, and Bo in the menu.
    FriendJourney() {
        ReachMenu(*ann, kAnn);
        ReachMenu(*bo, kBo);
        ann->Run("tap FriendModeButton\n tap AddFriendButton");
    }

    /// Bo starts again after the request, and so learns of it whether or not presence was up in time.
    void AskBo() {
        Search(*ann, kBo);
        ann->Run("tap TrueButton\n wait 0.5");
        Restart(bo, "bo");
        // Bo is left at his list with the request unanswered, so the caller chooses between YesBtn
        // and NoBtn.
        bo->Run("until visible CountBadge 1\n tap MessageInvitationButton\n tap FriendRequests");
    }

    void Befriend() {
        AskBo();
        bo->Run("tap YesBtn\n wait 0.5\n tap FriendButton");
        ann->Run("tap FriendButton");
        // A failed ASSERT returns from this method only, so tests call it within
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_TRUE(SeeEachOther());
    }

    bool SeeEachOther() { return Awaits(*ann, "tappable ChallengeBtn") && Awaits(*bo, "tappable ChallengeBtn"); }

    /// Plays both in short steps, so that neither runs out of patience with the other, until each has been seen so.
    bool BothReach(std::string_view state) {
        std::vector waiting{&*ann, &*bo};
        return Eventually([&] {
            // Bo's step lies between Ann's Begin and Finish, so both have played the same 0.1
            // before either is asked for the state.
            ann->Begin("wait 0.1");
            bo->Run("wait 0.1");
            ann->Finish();
            // A game that has reached the state is not asked again, so the two need not be in it
            // at the same moment. Both are still played until the list is empty.
            std::erase_if(waiting,
                          [&](DrivenGame* game) { return game->Try(fmt::format("until {} 0", state)).error.empty(); });
            return waiting.empty();
        });
    }

    static void Challenge(DrivenGame& from, DrivenGame& to, std::string_view city) {
        ASSERT_TRUE(Awaits(from, "tappable ChallengeBtn"));
        from.Run(fmt::format("tap ChallengeBtn\n tap ChallengeCity/Dialog/Content/Cities/{}", city));
        ASSERT_TRUE(Awaits(to, "visible MessageUIChallenge"));
    }

    void Restart(std::optional<DrivenGame>& game, const char* name) {
        // The optional destroys the old game before it builds the new one, so two games never use
        // the same player folder at once.
        ReturnToMenu(game.emplace(folder / name, On(server)));
    }

    // The order matters: the games are built from the folder and the server, and are destroyed
    // before them.
    TempDir folder;
    TestServer server{kNoTutorials};
    std::optional<DrivenGame> ann{std::in_place, folder / "ann", On(server)};
    std::optional<DrivenGame> bo{std::in_place, folder / "bo", On(server)};
};

TEST_F(FriendJourney, ASearchFindsOnlyExactNamesAndARefusedRequestLeavesNoFriend) {
    // Two letters are too few, though they take four bytes in UTF-8, so the limit has to count
    // characters. The three letters searched for next pass it but are only the start of Bo's name,
    // and so find nobody.
    Search(*ann, "Юл");
    ann->Run("until visible \"A name needs at least 3 characters.\" 0\n tap \"OK\"");
    Search(*ann, "Юля");
    EXPECT_TRUE(ann->Shows("NoPlayerFound"));
    // Her own name is an exact match, yet she cannot send herself a request.
    Search(*ann, kAnn);
    EXPECT_THAT(ann->Try("tap TrueButton").error, HasSubstr("disabled"));

    AskBo();
    EXPECT_THAT(bo->Run("fits\n screen"), HasSubstr(fmt::format("Name \"{}\"", kAnn)));
    bo->Run("tap NoBtn\n wait 0.5");
    ann->Run("tap FriendButton\n wait 0.5");
    EXPECT_THAT(ann->Run("screen"), Not(HasSubstr("FriendRow")));

    // A fresh start takes away whatever the old game still held in memory. The refusal must leave
    // the friend list empty and let Bo be asked again.
    Restart(ann, "ann");
    ann->Run("tap FriendModeButton\n until visible \"No friends here yet.\" 5\n fits\n tap AddFriendButton");
    Search(*ann, kBo);
    ann->Run("until tappable TrueButton 0");
}

TEST_F(FriendJourney, AnAcceptanceThatFailsKeepsTheRequestToAnswerAgain) {
    FaultyProxy proxy(server.Port());
    Search(*ann, kBo);
    ann->Run("tap TrueButton\n wait 0.5");
    // Only Bo's game goes through the proxy, so Ann's requests are untouched by the fault.
    ReturnToMenu(bo.emplace(folder / "bo", std::vector<std::string>{"--server", proxy.Url()}));
    bo->Run("until visible CountBadge 1\n tap MessageInvitationButton\n tap FriendRequests");
    proxy.Spoil("/client/add-friend", FaultyProxy::Fault::Refuse);
    bo->Run("tap YesBtn\n wait 1");
    EXPECT_TRUE(bo->Shows("\"That player couldn't be added. Try again later.\""));
    bo->Run("fits\n tap \"OK\"");
    EXPECT_FALSE(bo->Shows("Accepted"));
    EXPECT_EQ(bo->Try("until tappable YesBtn 0").error, "");

    proxy.Spoil("", FaultyProxy::Fault::None);
    // The new game connects straight to the server, so the request it finds was kept there and not
    // just in the panel that failed.
    Restart(bo, "bo");
    bo->Run("until visible CountBadge 1\n tap MessageInvitationButton\n tap FriendRequests\n tap YesBtn\n"
            "until visible Accepted 1\n wait 0.5\n tap FriendButton");
    ann->Run("tap FriendButton");
    EXPECT_TRUE(SeeEachOther());
}

TEST_F(FriendJourney, FriendsSeeEachOtherComeAndGoAndChallengesAreRefusedOrTimeOut) {
    ASSERT_NO_FATAL_FAILURE(Befriend());
    ASSERT_NO_FATAL_FAILURE(Challenge(*ann, *bo, "IstanbulButton"));
    EXPECT_TRUE(ann->Shows("LoadingImage"));
    EXPECT_THAT(bo->Run("fits\n screen"), testing::AllOf(HasSubstr(kAnn), HasSubstr("\"Istanbul\"")));
    bo->Run(kDecline);
    ASSERT_TRUE(Awaits(*ann, "visible Notifi"));
    EXPECT_FALSE(ann->Shows("LoadingImage"));

    server.Start();
    for (DrivenGame* game : {&*ann, &*bo}) {
        // Both buttons must go first, or SeeEachOther below could pass on what was shown before
        // the server started again.
        ASSERT_TRUE(Awaits(*game, "gone ChallengeBtn"));
        game->Run("pause\n resume");
    }
    ASSERT_TRUE(SeeEachOther());

    ASSERT_NO_FATAL_FAILURE(Challenge(*bo, *ann, "BaseButton"));
    // The unanswered challenge is still up after 9 seconds and must go within 2 more, so it ends
    // by itself between 9 and 11.
    ann->Run("wait 9\n until visible MessageUIChallenge 0\n until gone MessageUIChallenge 2");
    ASSERT_TRUE(Awaits(*bo, "visible Notifi"));

    bo->Run("quit");
    EXPECT_TRUE(Awaits(*ann, "gone ChallengeBtn"));
    EXPECT_THAT(ann->Run("screen"), HasSubstr(kBo));
}

using FriendJourneyLong = FriendJourney;

// The alias gives the same fixture a second suite name.
TEST_F(FriendJourneyLong, AnAcceptedChallengeIsRacedInItsCityToBothResultPanels) {
    ASSERT_NO_FATAL_FAILURE(Befriend());
    ASSERT_NO_FATAL_FAILURE(Challenge(*ann, *bo, "IstanbulButton"));
    bo->Run(kAccept);
    ASSERT_TRUE(Awaits(*ann, "scene SyncScean"));

    ASSERT_TRUE(BothReach("scene Istanbul"));
    ASSERT_TRUE(BothReach("audible go"));
    // Only Ann is moved ahead, so Bo's result panel has to come from the end of her race.
    ann->Run("warp 1270");
    ASSERT_TRUE(BothReach("visible Opponent/Plate/OpponentName"));
    EXPECT_THAT(ann->Run("screen"), HasSubstr(kBo));
    EXPECT_THAT(bo->Run("screen"), HasSubstr(kAnn));

    for (DrivenGame* game : {&*ann, &*bo}) {
        game->Run("until tappable HomeBtn\n tap HomeBtn\n until scene Main\n until tappable FriendModeButton\n tap "
                  "FriendModeButton");
    }
    EXPECT_TRUE(SeeEachOther());
}

} // namespace
} // namespace strivane::test
