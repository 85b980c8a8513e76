// What the server reads from the games over HTTP: the back end's JSON requests and the web pages' forms, with all that
// the server does with them in a database of its own. Two players have logged in first. The input is a few requests,
// apart by a NUL byte, each a path and a line feed, then the body; a path that begins with "~" is the second player's
// request, and "@me", "@friend" and "@group" stand for the two players' ids and that of the last group made, which
// change from run to run. Whatever the server
// answers must be a refusal or a reply, and every JSON reply must be JSON.

#include "server/api/site.h"
#include "wire/entity_groups.h"
#include "wire/json.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace strivane;
using namespace strivane::server;

void Require(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "%s\n", what);
        std::abort();
    }
}

const Config& Settings() {
    static const Config config = ReadConfig({STRIVANE_SERVER_DEFAULTS});
    return config;
}

std::optional<Response> Answer(Site& site, const Request& request) {
    try {
        return site.Serve(request);
    } catch (const Refusal&) {
        return std::nullopt;
    } catch (const std::exception& error) {
        // The server answers that it could not carry the request out, which no request should bring about.
        std::fprintf(stderr, "the request failed: %s\n", error.what());
        std::abort();
    }
}

} // namespace

namespace {

constexpr const char* kHost = "127.0.0.1:47800";
constexpr const char* kAddress = "127.0.0.1";

LoginResult LogIn(Site& site, const std::string& device) {
    const Request login{.isPost = true,
                        .path = std::string(LoginRequest::kPath),
                        .body = ToJson(LoginRequest{.CustomId = device, .CreateAccount = true}),
                        .host = kHost,
                        .address = kAddress};
    const std::optional<Response> response = Answer(site, login);
    const std::optional<LoginResult> player = response ? FromJson<LoginResult>(response->body) : std::nullopt;
    Require(player && !player->Ticket.empty(), "the login failed");
    return *player;
}

void ReplaceAll(std::string& text, std::string_view mark, std::string_view value) {
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size())) {
        text.replace(at, mark.size(), value);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Database database(":memory:");
    Site site(Settings(), database, {}, Bundles({}),
              {.presencePort = 50000, .matchPort = 47801, .setFriend = [](auto&&...) {}});
    const LoginResult me = LogIn(site, "device-7f3a");
    const LoginResult other = LogIn(site, "device-51c2");

    std::string group;
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    while (!rest.empty()) {
        std::string text(rest.substr(0, rest.find('\0')));
        rest.remove_prefix(std::min(rest.size(), text.size() + 1));
        ReplaceAll(text, "@me", me.PlayerId);
        ReplaceAll(text, "@friend", other.PlayerId);
        ReplaceAll(text, "@group", group);
        const bool byFriend = text.starts_with('~');
        const std::size_t lineEnd = std::min(text.find('\n'), text.size());
        const Request request{.isPost = true,
                              .path = text.substr(byFriend ? 1 : 0, lineEnd - (byFriend ? 1 : 0)),
                              .body = text.substr(std::min(text.size(), lineEnd + 1)),
                              .ticket = (byFriend ? other : me).Ticket,
                              .host = kHost,
                              .address = kAddress};
        const std::optional<Response> response = Answer(site, request);
        if (response && response->contentType == Response::kJson) {
            Require(json::Parse(response->body, [](const json::Value&) { return true; }), "a reply is not JSON");
        }
        if (response && request.path == CreateGroupRequest::kPath) {
            group = FromJson<GroupInfo>(response->body).value_or(GroupInfo{}).Group.Id;
        }
    }
    return 0;
}
