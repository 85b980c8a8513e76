#pragma once

#include "game_support/game_fixture.h"
#include "support/test_server.h"

namespace strivane::test {

/// Made before the game, so that the game can be told its address.
struct ServerOfItsOwn {
    TestServer server;
};

/// The game's long-lived objects, logged in to a server of their own. The login is held by the back end's client
/// alone: what the game makes of it is up to the test.
class ServedGameFixture : public ServerOfItsOwn, public GameFixture {
protected:
    ServedGameFixture();

    /// Until every reply has come; game time stands still meanwhile.
    void Settle();

    LoginResult login;
};

} // namespace strivane::test
