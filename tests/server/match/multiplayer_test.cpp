/*
 * Runs the engine as one player against a test server and checks what it and a second phone in the
 * same room see of each other. The fixture logs the engine in and lets it join the other phone's
 * room. A test then either acts through the engine and reads what the phone was told, or sends
 * messages from the phone and looks at what the puppets noted down. What comes from the other side
 * takes time to arrive, so a test waits with Await or CatchUp before it checks such an effect.
 */
#include "platform/services/multiplayer.h"
#include "platform/services/network_view.h"
#include "support/engine_fixture.h"
#include "support/match_fixture.h"

namespace strivane::test {
namespace {

using namespace wire::match;
using testing::ElementsAre;

class Puppet : public Component {
public:
    std::vector<std::string> calls;
    // Read inside OnCreated, so it tells whether the owner is already known while a component is
    // being set up, and not only afterwards.
    bool mineAtCreation = false;
    // Keeps its default until ReadState runs, which lets a test tell refused state from accepted
    // state. The object itself is not moved.
    Vec3 streamed;

    NetworkView& View() const { return GetObject().Require<NetworkView>(); }

    void OnCreated() override {
        mineAtCreation = View().IsMine();
        // The lambda is a further check on the values: barrier 9 passes, while 10 is refused
        // although its type fits.
        View().Accept("Hit", Callers::Owner, this, &Puppet::Hit, [](float, int barrier) { return barrier < 10; });
        View().Accept("Say", Callers::Anyone, this, &Puppet::Say);
        View().Accept("Load", Callers::MasterClient, this, &Puppet::Load);
        View().Observe(this, &Puppet::WriteState, &Puppet::ReadState);
    }

private:
    void Hit(float seconds, int barrier) { calls.push_back(fmt::format("Hit {} {}", seconds, barrier)); }
    // The sender is not among the arguments a caller passes. Ada sends only the text "over", and
    // it is noted as "Ada: over".
    void Say(const std::string& text, const RoomPlayer& sender) { calls.push_back(sender.nickname + ": " + text); }
    void Load() { Multiplayer::Get().LoadLevel("Track"); }
    std::tuple<Vec3> WriteState() const { return {GetObject().Position()}; }
    void ReadState(const Vec3& position) { streamed = position; }
};

/// The engine, as "Bea", in the room of another phone, "Ada".
class NetworkedObjects : public MatchSetting, public EngineFixture {
protected:
    // The first number is the owner's number in the room, or 0 for a view of the scene. The second
    // is the serial of the creation, or the sceneId, and the third counts the views within one
    // object: Bea's runner is 2, 1, 0 and its drone 2, 1, 1.
    static constexpr ViewId kLobby{0, 1, 0};
    static constexpr ViewId kAdasRunner{1, 1, 0};
    static constexpr ViewId kBeasRunner{2, 1, 0};

    // MatchSetting has to stay the first base, so that its server exists when the engine's options
    // ask for the address.
    NetworkedObjects() : EngineFixture([this](EngineOptions& chosen) { chosen.server = server.Url(); }) {
        Register<Puppet>();
        WriteContent("templates/Runner.yaml", R"(
            name: Runner
            NetworkView: {}
            Puppet: {}
            children: [{name: Drone, active: false, NetworkView: {}, Puppet: {}}])");
        WriteContent("templates/Chest.yaml", "name: Chest");
        lobby = Spawn("{name: Lobby, NetworkView: {sceneId: 1}, Puppet: {}}").Get<Puppet>();
        // A level load replaces the scene, and CatchUp still needs the lobby to answer after it.
        lobby->GetObject().KeepAcrossScenes();
        // Chest exists as a template but is forbidden, so a request for it meets this check and
        // not a missing file.
        network.AllowTemplates(lobby, [](const std::string& path, const RoomPlayer&) { return path != "Chest"; });

        network.connected.Add(lobby, [&] { network.JoinRandomRoom({kSubway}); });
        BackEnd::Get().Send(lobby, LoginRequest{.CustomId = "beas-own-device", .CreateAccount = true},
                            [&](const LoginResult&) {
                                BackEnd::Get().Send(lobby, SetDisplayNameRequest{"Bea"},
                                                    [&](const AccountInfo&) { network.Connect("v1", "Bea"); });
                            });
        Await([&] { return network.IsInRoom(); });
        EXPECT_EQ(ada.Next(), "Bea entered");
    }

    // Each try advances the engine by 0.002 seconds and polls Ada before it looks at the
    // condition, so both ends make progress. A failed ASSERT_TRUE returns from Await only; the
    // caller goes on.
    void Await(const std::function<bool()>& condition) {
        ASSERT_TRUE(Eventually([&] {
            engine->Advance(0.002);
            ada.Poll();
            return condition();
        }));
    }

    void AdaCalls(ViewId view, std::string name, std::vector<Value> arguments = {}) {
        ada.Relay(Call{0, RpcTarget::All, view, std::move(name), std::move(arguments)});
    }

    /// Waits until all that Ada has sent reliably is handled.
    void CatchUp() {
        // Reliable messages arrive in order, so once this one is noted, those before it are
        // handled. Erasing it keeps the lobby's list free of markers.
        AdaCalls(kLobby, "Say", {std::string("over")});
        Await([&] { return std::erase(lobby->calls, "Ada: over") > 0; });
    }

    Puppet& AdaCreatesRunner() {
        ada.Relay(Create{.serial = 1, .path = "Runner", .position = {2, 0, -25}});
        CatchUp();
        // The newest root is the last one, so this must be read before anything else is spawned.
        return World::Roots().back()->Require<Puppet>();
    }

    Multiplayer& network = Multiplayer::Get();
    // Members are set up before the constructor's body runs, so Ada's room is already there for
    // the random join to find.
    Phone& ada = Hosting("Ada");
    Handle<Puppet> lobby;
};

TEST_F(NetworkedObjects, AnOwnObjectIsCreatedCalledAndStreamedOnTheOtherPhone) {
    Puppet& mine = network.Instantiate("Runner", {0, 0, -25}).Require<Puppet>();
    EXPECT_TRUE(mine.mineAtCreation);
    EXPECT_FALSE(lobby->View().IsMine());
    EXPECT_EQ(ada.Next(), "Bea creates Runner");

    // The first two calls leave Bea's own puppet alone, as Ada is the master. AllBuffered runs
    // here as well, before Call returns, so the list can be checked without waiting.
    mine.View().Call("Hit", RpcTarget::Others, 9.f, 9);
    mine.View().Call("Hit", RpcTarget::MasterClient, 8.f, 8);
    mine.View().Call("Hit", RpcTarget::AllBuffered, 1.5f, 3);
    EXPECT_THAT(mine.calls, ElementsAre("Hit 1.5 3"));
    for (int call = 0; call < 3; ++call) {
        EXPECT_EQ(ada.Next(), "Bea calls Hit");
    }
    EXPECT_EQ(ada.lastCall.view, kBeasRunner);
    EXPECT_EQ(ada.lastCall.arguments, (std::vector<Value>{1.5f, 3}));

    Await([&] { return !ada.lastState.views.empty(); });
    ASSERT_EQ(ada.lastState.views.size(), 1U) << "neither the inactive drone nor the master's lobby streams";
    EXPECT_EQ(ada.lastState.views[0].values, (std::vector<Value>{Vector{0, 0, -25}}));
    mine.GetObject().Find("Drone")->SetActive(true);
    Await([&] { return ada.lastState.views.size() == 2; });
    EXPECT_EQ(ada.lastState.views.back().view, (ViewId{2, 1, 1}));
}

TEST_F(NetworkedObjects, TheOthersObjectFollowsItsOwnerAndOutlastsThem) {
    Puppet& copy = AdaCreatesRunner();
    EXPECT_FALSE(copy.mineAtCreation);
    EXPECT_EQ(copy.GetObject().Position(), Vec3(2, 0, -25));
    EXPECT_EQ(copy.View().OwnerPlayer()->nickname, "Ada");

    ada.Relay(State{.views = {{kAdasRunner, {Vector{1, 2, 3}}}}});
    Await([&] { return copy.streamed == Vec3(1, 2, 3); });

    ada.LeaveRoom();
    Await([&] { return network.PlayerCount() == 1; });
    // The copy stays without an owner, while the lobby, a view of the scene, passes to Bea as the
    // new master.
    EXPECT_EQ(copy.View().OwnerPlayer(), nullptr);
    EXPECT_FALSE(copy.View().IsMine());
    EXPECT_TRUE(lobby->View().IsMine());
}

TEST_F(NetworkedObjects, BadCallsAreDroppedAndLogged) {
    Puppet& copy = AdaCreatesRunner();
    Puppet& mine = network.Instantiate("Runner", {}).Require<Puppet>();

    // In order: none, too few, too many, an integer in place of the float, three numbers that are
    // not finite or far too large, and a barrier that only Hit's own check refuses.
    const std::vector<Value> bad[] = {{}, {1.f}, {1.f, 2, 3}, {1, 2}, {NAN, 2}, {INFINITY, 2}, {1e30f, 2}, {1.f, 10}};
    for (const auto& arguments : bad) {
        AdaCalls(kAdasRunner, "Hit", arguments);
    }
    // Three more reasons to refuse follow: no such name, no such object, and an owner's call on a
    // runner that is not Ada's. Say is open to anyone and gets through on that same runner, and
    // the last Hit shows that refused calls do not spoil later ones.
    AdaCalls(kAdasRunner, "Explode");
    AdaCalls({1, 7, 0}, "Hit", {1.f, 2});
    AdaCalls(kBeasRunner, "Hit", {1.f, 2});
    AdaCalls(kBeasRunner, "Say", {std::string("I win")});
    AdaCalls(kAdasRunner, "Hit", {1.f, 2});
    CatchUp();

    EXPECT_THAT(copy.calls, ElementsAre("Hit 1 2"));
    EXPECT_THAT(mine.calls, ElementsAre("Ada: I win"));
    for (const char* reason : {"bad arguments", "unknown call", "not theirs to make", "its object is not here"}) {
        EXPECT_TRUE(Logged(reason)) << reason;
    }
}

TEST_F(NetworkedObjects, BadStateAndBadCreationsAreDropped) {
    Puppet& copy = AdaCreatesRunner();
    Puppet& mine = network.Instantiate("Runner", {}).Require<Puppet>();
    const std::size_t objects = World::Roots().size();

    ada.Relay(Create{.serial = 2, .path = "Chest"});
    ada.Relay(Create{.serial = 3, .path = "../Missing"});
    ada.Relay(Create{.serial = 4, .path = "Runner", .position = {0, NAN, 0}});
    CatchUp();
    EXPECT_EQ(World::Roots().size(), objects);

    // The first three entries are a NaN, a value too many, and a runner that is not Ada's. The
    // lobby is hers as master, so its entry is accepted, and waiting for it shows that the message
    // has been handled.
    ada.Relay(State{.views = {{kAdasRunner, {Vector{NAN, 1, 1}}},
                              {kAdasRunner, {Vector{1, 1, 1}, true}},
                              {kBeasRunner, {Vector{1, 1, 1}}},
                              {kLobby, {Vector{1, 1, 1}}}}});
    Await([&] { return lobby->streamed != Vec3(); });
    EXPECT_EQ(copy.streamed, Vec3());
    EXPECT_EQ(mine.streamed, Vec3());
}

TEST_F(NetworkedObjects, WhatFollowsALevelLoadLandsInTheNewScene) {
    WriteContent("scenes/Track.yaml", "children: [{name: Road}]");
    // Ada may call Load because she is the master. Her creation follows directly behind it, and
    // the runner must not be lost with the scene that is being left.
    AdaCalls(kLobby, "Load");
    AdaCreatesRunner();
    Step();
    EXPECT_EQ(World::SceneName(), "Track");
    EXPECT_NE(World::Find("Runner"), nullptr);
}

TEST_F(NetworkedObjects, OutsideTheRoomCallsStayOnThisPhone) {
    Puppet& mine = network.Instantiate("Runner", {}).Require<Puppet>();
    EXPECT_TRUE(network.NeedsWallClock());
    network.Disconnect();
    EXPECT_FALSE(network.NeedsWallClock());

    // The runner outlives the connection, and with nobody else to reach, the call still runs here
    // before Call returns.
    mine.View().Call("Hit", RpcTarget::All, 1.f, 2);
    EXPECT_THAT(mine.calls, ElementsAre("Hit 1 2"));
}

} // namespace
} // namespace strivane::test
