/*
 * Starts servers on loopback and checks from outside what they answer over HTTP and what they
 * print while starting. Odd requests go out as raw bytes through a helper that reads until the
 * connection closes; ordinary ones go through a client that logs in first. The later tests run the
 * server program as a child process and judge it by its exit status and its output file, where the
 * number of newlines is the number of lines told. Servers, folders and clients are locals of their
 * test, so nothing carries over from one test to the next.
 */
#include "platform/data/resources.h"
#include "platform/storage/files.h"
#include "support/eventually.h"
#include "support/test_server.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>

#include <csignal>
#include <fstream>

namespace strivane::test {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

/// Sends bytes that no client would, and gives all that comes back.
std::string Exchange(const TestServer& server, std::string_view bytes) {
    const Descriptor line(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    const sockaddr_in address{AF_INET, htons(server.Port()), {htonl(INADDR_LOOPBACK)}};
    EXPECT_EQ(connect(line.Number(), reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    // The result is ignored on purpose: a server may refuse and close before it has read 100,000
    // bytes. MSG_NOSIGNAL turns that into an error code, where a SIGPIPE would end the whole test
    // program.
    send(line.Number(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
    // Ends the input but keeps the reading side open. A request that promises 50 bytes and brings
    // one is then seen as cut short instead of being waited for.
    shutdown(line.Number(), SHUT_WR);
    std::string reply;
    // Reads until the server closes the connection, so a reply counts as complete only then; the
    // checks for a reply's exact end rely on this.
    for (char byte = 0; recv(line.Number(), &byte, 1, 0) == 1;) {
        reply += byte;
    }
    return reply;
}

// The length is taken from the body, so a request made here is framed correctly and only its path,
// method or content can be what the server refuses.
std::string Posted(const std::string& path, const std::string& body) {
    return "POST " + path + " HTTP/1.1\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

TEST(Hosting, MalformedRequestsGetAReasonAndCostNothingElse) {
    const TestServer server;
    // Each request is paired with the status it must get. Among them are a header of 20,000 bytes,
    // a length far beyond what is sent, a body that stops early, a number where a string belongs,
    // and 100,000 opening brackets, which would drive a parser that recurses once per bracket just
    // as deep.
    const std::pair<std::string, std::string> cases[] = {
        {"\x16\x03\x01 garbage\r\n\r\n", "400"},
        {"GET / HTTP/1.1\r\nX: " + std::string(20'000, 'x') + "\r\n\r\n", "413"},
        {"POST /client/login HTTP/1.1\r\nContent-Length: 99999999999\r\n\r\n", "413"},
        {"POST /client/login HTTP/1.1\r\nContent-Length: 50\r\n\r\n{", "400"},
        {Posted("/client/login", R"({"CustomId": 7})"), "400"},
        {Posted("/client/login", std::string(100'000, '[')), "400"},
        {Posted("/client/nothing", "{}"), "404"},
        {"GET /client/login HTTP/1.1\r\n\r\n", "405"},
        {"DELETE / HTTP/1.1\r\n\r\n", "405"},
    };
    for (const auto& [bytes, status] : cases) {
        const std::string reply = Exchange(server, bytes);
        // The message shows 60 bytes of the request at most, since some cases are many thousands
        // long.
        EXPECT_THAT(reply, StartsWith("HTTP/1.1 " + status)) << bytes.substr(0, 60);
        EXPECT_THAT(reply, HasSubstr("\"Message\":"));
    }
    // The same server has taken all the bad requests by now, so a normal login that yields a
    // ticket shows that it still works.
    EXPECT_THAT(Exchange(server, Posted("/client/login", R"({"CustomId": "a", "CreateAccount": true})")),
                HasSubstr("\"Ticket\":"));
}

TEST(Hosting, TheBundleIsFetchedByANameThatFollowsItsContentAndNothingElseIs) {
    const TempDir folder;
    // 3,000,003 bytes, the number that the HEAD reply must name below. The zero bytes would cut
    // the file short wherever it was handled as a C string, and the last three letters show that
    // its end arrived.
    const std::string bytes = std::string(3'000'000, '\0') + "end";
    folder.Write("bundles/istanbul.zip", bytes);
    // The secret lies beside the served folder, not in it, and the link inside the folder points
    // out to it.
    folder.Write("secret", "secret");
    std::filesystem::create_symlink(folder / "secret", folder / "bundles/link");
    TestServer server("", {"--bundles", folder / "bundles"});
    TestClient client(server.Url());
    client.LogIn("ada");

    // The title data gives the address in two parts: AssetsBundle is the prefix and UpdateCity the
    // name of the file under it.
    TextMap title = client.Ask(TitleDataRequest{}).Data;
    const auto download = client.http.Download(title["AssetsBundle"] + title["UpdateCity"]);
    const auto missing = client.http.Download(title["AssetsBundle"] + "paris.zip");
    // The downloads run in the background, so their results may be read only after this.
    client.Settle();
    EXPECT_TRUE(download->isDone && download->reply.Ok() && download->reply.text == bytes);
    EXPECT_EQ(download->downloadedBytes, std::ssize(bytes));
    EXPECT_EQ(download->totalBytes, std::ssize(bytes));
    EXPECT_TRUE(missing->isDone && !missing->reply.Ok());
    EXPECT_THAT(client.Fetch({title["VoteButton"]}).text, HasSubstr("<title>Strivane"));

    // A HEAD is told all but the body; a POST is for the pages of the game's requests.
    const std::string file = "/bundles/" + title["UpdateCity"];
    EXPECT_THAT(Exchange(server, "HEAD " + file + " HTTP/1.1\r\n\r\n"),
                testing::AllOf(StartsWith("HTTP/1.1 200"), HasSubstr("Content-Length: 3000003\r\n"),
                               testing::EndsWith("\r\n\r\n")));
    // Ten is the length of "Connection", the body that a POST to the same page gets below.
    EXPECT_THAT(Exchange(server, "HEAD /Connection.aspx HTTP/1.1\r\n\r\n"),
                testing::AllOf(HasSubstr("Content-Length: 10\r\n"), testing::EndsWith("\r\n\r\n")));
    for (const std::string& page : {file, std::string("/")}) {
        EXPECT_THAT(Exchange(server, Posted(page, "")), StartsWith("HTTP/1.1 405")) << page;
    }
    EXPECT_THAT(Exchange(server, Posted("/Connection.aspx", "")), testing::EndsWith("\r\n\r\nConnection"));

    // Ways out of the folder: a climb, the same climb percent-encoded, a link, the folder itself,
    // and an absolute path, which replaces the base when std::filesystem joins the two.
    const std::string outside[] = {"../secret", "%2e%2e/secret", "link", "", folder / "secret"};
    for (const std::string& name : outside) {
        EXPECT_THAT(Exchange(server, "GET /bundles/" + name + " HTTP/1.1\r\n\r\n"), StartsWith("HTTP/1.1 404")) << name;
    }

    // The file keeps its name on disk and changes only its content, yet the name told to clients
    // must differ after the restart.
    folder.Write("bundles/istanbul.zip", "newer");
    server.Start();
    EXPECT_NE(client.Ask(TitleDataRequest{}).Data["UpdateCity"], title["UpdateCity"]);
}

TEST(Hosting, SettingsAreLaidOverTheDefaults) {
    // A `~` takes a default away: IsTutorial vanishes, and speed loses its GO price so that DI is
    // its only one. Without the `~` the default price stays and the two collide, which the
    // start-up test below expects as "speed has two prices".
    const TestServer server("publicUrl: https://play.example.org\n"
                            "titleData: {Version: '0.9_{version}', IsTutorial: ~}\n"
                            "stores: {Store: {speed: {GO: ~, DI: 3}}, Offer1: {slot: {GO: 1, data: 60}}}");
    TestClient client(server.Url());
    client.LogIn("ada");
    TextMap title = client.Ask(CombinedInfoRequest{}).TitleData;
    EXPECT_THAT(title["Version"], testing::MatchesRegex("0\\.9_[0-9.]+"));
    EXPECT_EQ(title["URLSupServer"], "https://play.example.org");
    // This value and the item dron further down are not in the settings, so they show that
    // defaults survive beside the entries laid over them.
    EXPECT_EQ(title["SaveAndLoad"], "1");
    EXPECT_FALSE(title.contains("IsTutorial"));

    const std::string store = ToJson(client.Ask(StoreRequest{"Category", "Store"}));
    EXPECT_THAT(store, HasSubstr(R"({"ItemId":"speed","Prices":{"DI":3},"CustomData":""})"));
    EXPECT_THAT(store, HasSubstr(R"({"ItemId":"dron","Prices":{"GO":)"));
    EXPECT_EQ(client.Ask(StoreRequest{"Category", "Offer1"}).Store.at(0).CustomData, "60");
    EXPECT_EQ(client.Refusal(StoreRequest{"Category", "Offer2"}), "StoreNotFound");
}

TEST(Hosting, WhatKeepsTheServerFromStartingIsToldInOneLine) {
    // Holds its three ports and its data folder for the whole test, so that the later cases have
    // something to collide with.
    const TestServer running;
    const TempDir folder;
    folder.Write("damaged/strivane.db", std::string(4096, 'x'));
    const struct {
        std::string settings;
        std::string argument;
        std::string told;
    } cases[] = {
        {"\nleague: {perodSeconds: 5}", "", "settings.yaml:2: perodSeconds is not a setting"},
        {"league: {periodSeconds: soon}", "", "periodSeconds must be a whole number"},
        {"league: {rewards: [{gold: 1, diamonds: 1}]}", "", "rewards must have ten rows"},
        {"stores: {Store: {speed: {DI: 3}}}", "", "speed has two prices"},
        {"titleData: [", "", "settings.yaml:1"},
        {"", "--config=" + (folder / "absent").string(), "cannot read"},
        {"", "--listen=everywhere", "IPv4 address"},
        {"", "--port=70000", "--port"},
        {"", "--port=" + std::to_string(running.Port()), "cannot listen for HTTP"},
        {"", "--presence-port=" + std::to_string(running.PresencePort()), "cannot listen for presence"},
        {"", "--match-port=" + std::to_string(running.MatchPort()), "cannot listen for matches"},
        {"", "--data-dir=" + running.DataFolder().string(), "another server is running"},
        {"", "--data-dir=" + (folder / "damaged").string(), "not a database"},
    };
    for (const auto& [settings, argument, told] : cases) {
        folder.Write("settings.yaml", settings);
        // A command that would start as it stands; port 0 lets the system pick a free one.
        std::vector<std::string> command = {ProgramFolder() / "strivane-server",
                                            "--while-used",
                                            "--listen=127.0.0.1",
                                            "--port=0",
                                            "--presence-port=0",
                                            "--match-port=0",
                                            "--data-dir=" + (folder / "data").string(),
                                            "--config=" + (folder / "settings.yaml").string()};
        for (std::string& word : command) {
            // Replaces the word with the same name up to and including the equals sign. For
            // "--port=70000" the prefix is "--port=", which "--presence-port=0" does not start
            // with, so only the intended word changes.
            if (!argument.empty() && word.starts_with(argument.substr(0, argument.find('=') + 1))) {
                word = argument;
            }
        }
        EXPECT_GT(ChildProcess(command, folder / "output", ChildProcess::Life::Bound).Wait(), 0) << told;
        const std::string output = ReadWholeFile(folder / "output").value();
        EXPECT_THAT(output, HasSubstr(told));
        EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
    }
}

/// The soft limit of open files of a running process.
long SoftFileLimit(pid_t process) {
    std::ifstream limits(fmt::format("/proc/{}/limits", process));
    for (std::string line; std::getline(limits, line);) {
        if (line.starts_with("Max open files")) {
            // The soft limit is the first number after the label, and stol skips the blanks before
            // it and stops at its end, so the hard limit behind it is not read.
            return std::stol(line.substr(std::string_view("Max open files").size()));
        }
    }
    return -1;
}

TEST(Hosting, TheServerRaisesItsLimitOfOpenFilesAndWhenThatFallsShortSaysSoInOneLineAndGoesOn) {
    // What the connection limits need, as docs/server.md says.
    constexpr rlim_t kFilesNeeded = 10'304;
    rlimit own{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &own), 0);
    const TempDir folder;
    // The first run is sure to fall short. The second gets the hard limit of the test process
    // itself, which may lie on either side of the need, hence the branch below.
    for (const rlim_t hard : {rlim_t{512}, own.rlim_max}) {
        const std::filesystem::path output = folder / "output";
        // prlimit sets a soft limit of 256 and then becomes the server within the same process, so
        // the child's id is the server's own for reading its limits and for the signal.
        ChildProcess server({"/usr/bin/prlimit", fmt::format("--nofile=256:{}", hard), "--",
                             (ProgramFolder() / "strivane-server").string(), "--listen=127.0.0.1", "--port=0",
                             "--presence-port=0", "--match-port=0",
                             "--data-dir=" + (folder / std::to_string(hard)).string()},
                            output, ChildProcess::Life::Bound);
        int port = 0;
        // With port 0 the chosen port is known only from the server's output, which is read again
        // until the line is there.
        ASSERT_TRUE(Eventually([&] {
            const std::string told = ReadWholeFile(output).value_or("");
            const std::size_t listening = told.find("listening on http://127.0.0.1:");
            return listening != std::string::npos &&
                   std::sscanf(told.c_str() + listening, "listening on http://127.0.0.1:%d", &port) == 1;
        })) << ReadWholeFile(output).value_or("");
        TestClient client(fmt::format("http://127.0.0.1:{}", port));
        EXPECT_FALSE(client.LogIn("ada").PlayerId.empty()) << hard;
        EXPECT_EQ(SoftFileLimit(server.Id()), static_cast<long>(hard));

        const std::string told = ReadWholeFile(output).value();
        // Two lines are the warning and the listening line; with enough files there is only the
        // latter.
        if (hard < kFilesNeeded) {
            EXPECT_THAT(told, HasSubstr(fmt::format("may open {} files, fewer than the {}", hard, kFilesNeeded)));
            EXPECT_EQ(std::ranges::count(told, '\n'), 2) << told;
        } else {
            EXPECT_EQ(std::ranges::count(told, '\n'), 1) << told;
        }
        EXPECT_EQ(server.End(SIGTERM), EXIT_SUCCESS) << told;
    }
}

} // namespace
} // namespace strivane::test
