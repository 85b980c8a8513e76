#include "support/other_address.h"
#include "support/test_server.h"
#include "wire/web_api.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <span>

namespace strivane::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

/// An invitation to be friends, from an account that the test has made itself.
std::string Invite(const TestServer& server, const LoginResult& from, const std::string& to) {
    const std::string form = Form{{"PlayFapId", from.PlayerId}, {"PlayFapIdSender", to}, {"Order", "Invite"}}.Encode();
    return ExchangeFrom("127.0.0.1", server.Port(),
                        fmt::format("POST /Friends.aspx HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer {}\r\n"
                                    "Content-Length: {}\r\n\r\n{}",
                                    from.Ticket, form.size(), form));
}

TEST(Strangers, CannotMakeAccountsWithoutEndNorFillAPlayersRequestsForGood) {
    TestServer server("requestSeconds: 3600");
    TestClient bea(server.Url());
    bea.LogIn("device-of-bea", "Bea");
    TestClient ada(server.Url());
    ada.LogIn("device-of-ada", "Ada");

    // Each address makes twenty at once; the two above came from 127.0.0.1.
    std::vector<LoginResult> strangers;
    for (int address = 1; address <= 6; ++address) {
        const std::string source = fmt::format("127.0.0.{}", address);
        for (int made = address == 1 ? 2 : 0; made < 20; ++made) {
            auto login = LogInFrom(source, server.Port(), fmt::format("throwaway-{}-{}", address, made));
            ASSERT_TRUE(std::holds_alternative<LoginResult>(login)) << source << " " << made;
            strangers.push_back(std::get<LoginResult>(login));
        }
        const auto tooMany = LogInFrom(source, server.Port(), "one-too-many-" + source);
        EXPECT_TRUE(std::holds_alternative<std::string>(tooMany) && std::get<std::string>(tooMany) == "LimitReached")
            << source;
    }
    EXPECT_TRUE(std::holds_alternative<LoginResult>(LogInFrom("127.0.0.1", server.Port(), "device-of-ada")))
        << "an account that is there already logs in";

    const auto invite = [&](const LoginResult& from) { return Invite(server, from, bea.PlayerId()); };
    for (const LoginResult& stranger : std::span(strangers).first(100)) {
        ASSERT_THAT(invite(stranger), HasSubstr("\r\n\r\nSccessfull"));
    }
    const Form asksAda{{"PlayFapId", ada.PlayerId()}, {"PlayFapIdSender", bea.PlayerId()}, {"Order", "Invite"}};
    EXPECT_EQ(ada.Post("/Friends.aspx", asksAda).text, "FaildServer") << "a player holds 100 requests";

    // Asking again does not make a request wait longer.
    server.Start(30min);
    EXPECT_THAT(invite(strangers.front()), HasSubstr("\r\n\r\nSccessfull"));
    server.Start(61min);
    EXPECT_EQ(ada.Post("/Friends.aspx", asksAda).text, "Sccessfull");
    const auto inbox = FromJson<KovatrimFriend::APIFriend>(
        bea.Post("/Friends.aspx", {{"PlayFapId", bea.PlayerId()}, {"Order", "Receive"}}).text);
    ASSERT_TRUE(inbox.has_value());
    EXPECT_THAT(inbox->listfriend, ElementsAre(testing::Field(&KovatrimFriend::Listfriend::DisplayNameSender, "Ada")));
}

} // namespace
} // namespace strivane::test
