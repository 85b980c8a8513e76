/*
 * Checks what the server allows to clients it knows only by their address: how many accounts one
 * address may make, how many friend requests one player may hold, and whether presence lets a
 * player in. Logins and lines are opened from chosen loopback addresses, so one machine plays many
 * strangers. The first test fills a player's requests and moves the server's clock until they
 * lapse; the second names addresses through a proxy's forwarded header and shows that different
 * spellings share one allowance.
 */
#include "support/other_address.h"
#include "support/test_server.h"
#include "wire/presence.h"
#include "wire/web_api.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/socket.h>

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
        // Bea and Ada have used two of the first address's twenty, so it makes 18 more. With five
        // times twenty from the others that gives 118 accounts, enough for the 100 invitations
        // below.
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
    // One request from each of 100 accounts fills Bea's list, so Ada's is the one too many.
    for (const LoginResult& stranger : std::span(strangers).first(100)) {
        ASSERT_THAT(invite(stranger), HasSubstr("\r\n\r\nSccessfull"));
    }
    const Form asksAda{{"PlayFapId", ada.PlayerId()}, {"PlayFapIdSender", bea.PlayerId()}, {"Order", "Invite"}};
    EXPECT_EQ(ada.Post("/Friends.aspx", asksAda).text, "FaildServer") << "a player holds 100 requests";

    // Asking again does not make a request wait longer.
    server.Start(30min);
    // The first stranger asks again after half an hour, while the first request still stands.
    EXPECT_THAT(invite(strangers.front()), HasSubstr("\r\n\r\nSccessfull"));
    // The shift counts from real time, not from the last start. The first requests are now older
    // than the 3600 seconds, but the repeated one was renewed only 31 minutes ago, if repeating
    // renewed it.
    server.Start(61min);
    EXPECT_EQ(ada.Post("/Friends.aspx", asksAda).text, "Sccessfull");
    const auto inbox = FromJson<KovatrimFriend::APIFriend>(
        bea.Post("/Friends.aspx", {{"PlayFapId", bea.PlayerId()}, {"Order", "Receive"}}).text);
    ASSERT_TRUE(inbox.has_value());
    // Exactly one entry may be left. Had the repeat prolonged its request, the first stranger
    // would still stand here beside Ada.
    EXPECT_THAT(inbox->listfriend, ElementsAre(testing::Field(&KovatrimFriend::Listfriend::DisplayNameSender, "Ada")));
}

/// Whether presence signs the player in on a line from the address.
bool PresenceAdmits(const TestServer& server, const std::string& source, const std::string& player) {
    const Descriptor line = ConnectFrom(source, server.PresencePort());
    // The message sets a player's id and a name but no ticket, so what decides is the address that
    // the line comes from.
    const std::string login = wire::presence::Encode(wire::presence::Login{.player = player, .name = "Anyone"});
    if (line.Number() < 0 || send(line.Number(), login.data(), login.size(), MSG_NOSIGNAL) != std::ssize(login)) {
        return false;
    }
    // The answer is one bare int; a refused login is closed without a word.
    std::string answer;
    for (char byte = 0; answer.size() < sizeof(std::int32_t);) {
        pollfd ready{line.Number(), POLLIN, 0};
        // Waits up to five seconds for each byte. A closed line makes recv return 0, which counts
        // as a refusal just as silence does.
        if (poll(&ready, 1, 5000) != 1 || recv(line.Number(), &byte, 1, 0) != 1) {
            return false;
        }
        answer += byte;
    }
    return true;
}

TEST(Strangers, BehindAProxyAnIPv4AddressWrittenAsIPv6IsTheSameAddress) {
    const TestServer server("behindProxy: true");
    const auto logIn = [&](const std::string& forwardedFor, const std::string& customId) {
        return LogInFrom("127.0.0.1", server.Port(), customId, forwardedFor);
    };
    // An empty string means that the login succeeded.
    const auto refusal = [](const std::variant<LoginResult, std::string>& login) {
        return std::holds_alternative<std::string>(login) ? std::get<std::string>(login) : "";
    };

    // Twenty accounts at once from each address, however it is written.
    for (int made = 0; made < 20; ++made) {
        // Ten logins in each spelling draw on one allowance of twenty; counted apart, neither
        // would reach the limit.
        const char* written = made % 2 == 0 ? "127.0.0.7" : "::ffff:127.0.0.7";
        ASSERT_EQ(refusal(logIn(written, fmt::format("mixed-{}", made))), "") << made;
    }
    EXPECT_EQ(refusal(logIn("::ffff:127.0.0.7", "one-too-many")), "LimitReached");
    // The group 7f00 holds the bytes 127 and 0, and 7 holds 0 and 7.
    EXPECT_EQ(refusal(logIn("::FFFF:7f00:7", "one-too-many")), "LimitReached") << "127.0.0.7 in hexadecimal";
    EXPECT_EQ(refusal(logIn("127.0.0.7", "one-too-many")), "LimitReached");
    // The other way round: the allowance is used up in the mapped spelling alone and must then be
    // spent for the dotted one.
    for (int made = 0; made < 20; ++made) {
        ASSERT_EQ(refusal(logIn("::ffff:127.0.0.8", fmt::format("mapped-{}", made))), "") << made;
    }
    EXPECT_EQ(refusal(logIn("127.0.0.8", "one-too-many")), "LimitReached");
    // A fresh address still gets in, so the refusals above belong to their addresses and not to
    // the server as a whole.
    EXPECT_EQ(refusal(logIn("127.0.0.9", "another-address")), "");

    // A ticket is bound to the address, which presence sees as IPv4.
    const auto mapped = logIn("::ffff:127.0.0.2", "mapped-player");
    ASSERT_EQ(refusal(mapped), "");
    EXPECT_TRUE(PresenceAdmits(server, "127.0.0.2", std::get<LoginResult>(mapped).PlayerId));
    // The same player from a neighbouring address is turned away, so the id alone is not enough.
    EXPECT_FALSE(PresenceAdmits(server, "127.0.0.3", std::get<LoginResult>(mapped).PlayerId));
}

} // namespace
} // namespace strivane::test
