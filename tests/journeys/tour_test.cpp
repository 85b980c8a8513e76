/*
 * Replays the gallery's tour scripts as layout tests, once for each pairing of language and window
 * size. Play first reads the whole script, because its server settings and its need for a second
 * game must be known before anything starts. It then sends the lines one by one to the player or
 * the friend, and turns each "look" into a check that the screen fits.
 */
#include "support/journey_steps.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

namespace strivane::test {
namespace {

constexpr std::string_view kServerLine = "# server: ";
constexpr std::string_view kLanguageWord = "LANGUAGE";
constexpr std::string_view kFriendWord = "friend ";

/// Plays one of the gallery's tours without drawing, and checks the layout at each of its stops.
void Play(const std::filesystem::path& tour, const std::string& language, const std::string& size) {
    std::vector<std::string> lines;
    std::string settings;
    bool hasFriend = false;
    std::ifstream file(tour);
    for (std::string line; std::getline(file, line);) {
        // This test must come first, since the server line also starts with '#' and would
        // otherwise be skipped as a comment.
        if (line.starts_with(kServerLine)) {
            settings = line.substr(kServerLine.size());
        } else if (!line.empty() && !line.starts_with('#')) {
            hasFriend = hasFriend || line.starts_with(kFriendWord);
            lines.push_back(line);
        }
    }

    const TempDir folder;
    TestServer server(settings == "none" ? "" : settings);
    // A tour marked "none" plays offline: the server is started only to get an address, then
    // stopped before the game connects.
    if (settings == "none") {
        server.Stop();
    }
    // Two games answer each other only if both keep to real time, also between commands.
    std::vector<std::string> arguments{"--server", server.Url(), "--size=" + size};
    if (hasFriend) {
        arguments.emplace_back("--speed=1");
    }
    DrivenGame game(folder / "player", arguments);
    std::optional<DrivenGame> other;
    if (hasFriend) {
        other.emplace(folder / "friend", arguments);
    }
    for (std::string& line : lines) {
        // The game is chosen before the prefix is cut off. With german, "friend tap
        // LANGUAGEButton" becomes "tap germanButton" in the friend's game.
        DrivenGame& player = line.starts_with(kFriendWord) ? *other : game;
        if (line.starts_with(kFriendWord)) {
            line.erase(0, kFriendWord.size());
        }
        if (const std::size_t at = line.find(kLanguageWord); at != std::string::npos) {
            line.replace(at, kLanguageWord.size(), language);
        }
        if (line.starts_with("look ")) {
            // A layout that does not fit is recorded as a failure and the tour goes on, so one run
            // can report several stops.
            EXPECT_EQ(player.Try("fits").error, "") << line;
        } else {
            player.Run(line);
        }
    }
}

class TourLong : public testing::TestWithParam<std::tuple<std::string, std::string>> {};

TEST_P(TourLong, EveryScreenFits) {
    const auto& [language, size] = GetParam();
    // The iteration order is unspecified, which does no harm as each Play has its own folder,
    // server and games.
    for (const auto& tour : std::filesystem::directory_iterator(STRIVANE_TOURS)) {
        SCOPED_TRACE(tour.path().stem());
        Play(tour, language, size);
    }
}

// Eight languages and three sizes make 24 tests, named like english_1024x768. The names may hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(, TourLong,
                         testing::Combine(testing::Values("english", "arabic", "french", "german", "portugues",
                                                          "russian", "spanish", "turkish"),
                                          testing::Values("1024x768", "1280x720", "1680x720")),
                         [](const auto& test) { return std::get<0>(test.param) + "_" + std::get<1>(test.param); });

} // namespace
} // namespace strivane::test
