/*
 * Builds the game against the fixture's own server, logs in through the back end alone and
 * advances by zero time until the replies are in, so a test body starts with a filled login.
 */
#include "game_support/served_game.h"

#include "platform/net/http_client.h"
#include "platform/services/back_end.h"
#include "support/eventually.h"

namespace strivane::test {

ServedGameFixture::ServedGameFixture() : GameFixture([this](EngineOptions& chosen) { chosen.server = server.Url(); }) {
    BackEnd::Get().Send(Game(), LoginRequest{.CustomId = "adas-device", .CreateAccount = true},
                        [this](const LoginResult& result) { login = result; });
    Settle();
    EXPECT_FALSE(login.PlayerId.empty());
}

void ServedGameFixture::Settle() {
    ASSERT_TRUE(Eventually([&] {
        engine->Advance(0);
        return !BackEnd::Get().IsWaitingForServer() && !Http::Get().IsBusy();
    }));
}

} // namespace strivane::test
