/*
 * Runs the groups client and the connection probe against a local test server and checks what they
 * hold once replies have arrived. Tests issue a request, call Settle so the answer comes in, then
 * read the client's maps or the log. Group names are cached per client, while the groups
 * themselves live on the server, so a fresh client starts out knowing none of them.
 */
#include "backend/api_server.h"
#include "backend/connection_probe.h"
#include "backend/entity_groups.h"
#include "game_support/served_game.h"
#include "platform/scene/world.h"

#include <gmock/gmock.h>

namespace strivane::test {
namespace {

using testing::ElementsAre;
using testing::Pair;

/// The groups' client, logged in to a server of its own.
class Groups : public ServedGameFixture {
protected:
    Groups() { KovatrimAPIServer::instance->Playerid = login; }

    static KovatrimAPIGroups& Fresh() { return World::Create("Groups").Add<KovatrimAPIGroups>(); }
    static const std::string& Me() { return KovatrimAPIServer::instance->Playerid.Entity.Id; }
};

TEST_F(Groups, AGroupIsFoundByNameOnlyOnceItsListHasCome) {
    KovatrimAPIGroups& owner = Fresh();
    owner.CreateGroup("Runners", "");
    owner.CreateGroup("Walkers", "");
    Settle();
    ASSERT_EQ(owner.GroupNameById.size(), 2);
    EXPECT_EQ(owner.EntityGroupPairs.size(), 2);

    // This client has no list yet, so its first delete matches no name and removes nothing.
    KovatrimAPIGroups& other = Fresh();
    other.DeleteGroupByName("Runners");
    Settle();
    EXPECT_EQ(other.GroupNameById.size(), 2) << "the list came, but after the names were looked at";
    other.DeleteGroupByName("Runners");
    Settle();
    EXPECT_THAT(other.GroupNameById, ElementsAre(Pair(testing::_, "Walkers")));
    ASSERT_EQ(other.EntityGroupPairs.size(), 1);
    EXPECT_EQ(other.EntityGroupPairs.begin()->first, Me());

    // A client that took no part in the deletion shows that it reached the server.
    KovatrimAPIGroups& third = Fresh();
    third.GetListGroup();
    Settle();
    EXPECT_THAT(third.GroupNameById, ElementsAre(Pair(testing::_, "Walkers")));
}

TEST_F(Groups, TheProbeSaysWhetherTheWebApiAnswers) {
    // Runs before the working probe, while the success message can still be checked as absent.
    World::Create("Probe").Add<ConnectionAPI>().Endpoint = "http://127.0.0.1:1";
    Step();
    Settle();
    EXPECT_TRUE(Logged("No Connection"));
    EXPECT_FALSE(Logged("Connection with api"));

    World::Create("Probe").Add<ConnectionAPI>().Endpoint = server.Url();
    Step();
    Settle();
    EXPECT_TRUE(Logged("Connection with api"));
}

} // namespace
} // namespace strivane::test
