#include "support/journey_steps.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

namespace strivane::test {
namespace {

constexpr std::string_view kServerLine = "# server: ";
constexpr std::string_view kLanguageWord = "LANGUAGE";

/// Plays one of the gallery's tours without drawing, and checks the layout at each of its stops.
void Play(const std::filesystem::path& tour, const std::string& language, const std::string& size) {
    std::ifstream file(tour);
    std::string line;
    while (std::getline(file, line) && !line.starts_with(kServerLine)) {
    }
    const std::string settings = line.substr(kServerLine.size());

    const TempDir folder;
    TestServer server(settings == "none" ? "" : settings);
    if (settings == "none") {
        server.Stop();
    }
    DrivenGame game(folder / "player", {"--server", server.Url(), "--size=" + size});
    while (std::getline(file, line)) {
        if (const std::size_t at = line.find(kLanguageWord); at != std::string::npos) {
            line.replace(at, kLanguageWord.size(), language);
        }
        if (line.starts_with("look ")) {
            EXPECT_EQ(game.Try("fits").error, "") << line;
        } else if (!line.empty() && !line.starts_with('#')) {
            game.Run(line);
        }
    }
}

class TourLong : public testing::TestWithParam<std::tuple<std::string, std::string>> {};

TEST_P(TourLong, EveryScreenFits) {
    const auto& [language, size] = GetParam();
    for (const auto& tour : std::filesystem::directory_iterator(STRIVANE_TOURS)) {
        SCOPED_TRACE(tour.path().stem());
        Play(tour, language, size);
    }
}

INSTANTIATE_TEST_SUITE_P(, TourLong,
                         testing::Combine(testing::Values("english", "arabic", "french", "german", "portugues",
                                                          "russian", "spanish", "turkish"),
                                          testing::Values("1024x768", "1280x720", "1680x720")),
                         [](const auto& test) { return std::get<0>(test.param) + "_" + std::get<1>(test.param); });

} // namespace
} // namespace strivane::test
