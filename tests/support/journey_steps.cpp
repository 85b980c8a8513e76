/*
 * Plays the stretches of a journey by sending the game short scripts of commands, and reads its
 * state back from the errors and text that those commands return. ReachMenu chains the first
 * screens, the profile and the gift, and each step relies on the screen that the one before it
 * leaves. The functions that play until a condition holds let game time pass in small steps
 * between checks.
 */
#include "support/journey_steps.h"

#include "support/eventually.h"

#include <fmt/core.h>

#include <regex>

namespace strivane::test {

std::vector<std::string> On(const TestServer& server) {
    return {"--server", server.Url()};
}

void PassFirstScreens(DrivenGame& game) {
    game.Run("tap PrivacyBtn\n until tappable englishButton\n tap englishButton");
}

void PlayTutorialRace(DrivenGame& game, const std::function<void()>& atBubble) {
    // The callback runs between the wait and the tap, so it sees the bubble while that is still on
    // the screen.
    const auto tap = [&](std::string_view target) {
        game.Run(fmt::format("until tappable {}", target));
        atBubble();
        game.Run(fmt::format("tap {}", target));
    };
    tap("LeftMessage/ok");
    tap("RightMessage/ok");
    for (const char* way : {"right", "left", "up", "down"}) {
        game.Run(fmt::format("until visible Hand/{}", way));
        atBubble();
        game.Run(fmt::format("swipe {}", way));
    }
    for (const char* power : {"btnFireSky", "btnShield", "btnSpeed"}) {
        tap("btnPower");
        tap(power);
    }
    tap("btnEmoj");
    game.Run("wait 0.5");
    tap("Emoji0");
    tap("LeftMessage/ok");
    game.Run("until scene Main");
}

void CreateProfile(DrivenGame& game, std::string_view name) {
    // The name is pasted into a script whose commands stand on lines of their own, so it must not
    // hold a line break.
    game.Run(fmt::format(R"(
        tap ButtonOk
        tap UserUI/Dialog/Content/Username
        type {}
        tap FemaleButton
        tap SaveButton
        until gone UserUI
    )",
                         name));
}

void ClaimStarterGift(DrivenGame& game) {
    game.Run("tap RewardButton");
}

void ReturnToMenu(DrivenGame& game) {
    game.Run("until scene Main");
    if (game.Shows("DailyGiftUI")) {
        game.Run("back");
    }
}

void ReachMenu(DrivenGame& game, std::string_view name) {
    PassFirstScreens(game);
    game.Run("until scene Main");
    CreateProfile(game, name);
    ClaimStarterGift(game);
}

bool Has(DrivenGame& game, std::string_view object) {
    // Try hands back the error instead of failing the test, so a missing object simply gives
    // false.
    return game.Try(fmt::format("where {}", object)).error.empty();
}

bool PlayUntil(DrivenGame& game, const std::function<bool()>& condition) {
    // The comma expression plays 0.02 seconds and then yields false, so Eventually asks again. The
    // condition is checked first: if it already holds, no game time passes.
    return Eventually([&] { return condition() || (game.Run("wait 0.02"), false); });
}

void PlayBoth(DrivenGame& first, DrivenGame& second, double seconds) {
    // Begin does not wait for the first game, so both play the same stretch at once. Two calls of
    // Run would let one game play while the other stood still.
    first.Begin(fmt::format("wait {}", seconds));
    second.Run(fmt::format("wait {}", seconds));
    first.Finish();
}

bool PlayBothUntil(DrivenGame& first, DrivenGame& second, const std::function<bool()>& condition) {
    return Eventually([&] { return condition() || (PlayBoth(first, second, 0.1), false); });
}

std::string LeagueTable(DrivenGame& game) {
    // From an online race the game comes back to the league screen.
    if (!game.Try("until tappable GroupLegaButton 1").error.empty()) {
        game.Run("tap OnlineModeButton\n until tappable GroupLegaButton");
    }
    const std::string screen = game.Run("tap GroupLegaButton\n wait 0.5\n screen");
    // Captures the row's name, the column and the number: a line with Rows/Ann/WinLega "3" becomes
    // "Ann 3 won, ". The pattern itself holds a bracket followed by a quote, which would end a raw
    // string without the `re` delimiter.
    static const std::regex kScore(R"re(LegaUI/Dialog/Content/List/View/Rows/(\w+)/(WinLega|LoseLega) "(\d+)")re");
    std::string table;
    for (auto score = std::sregex_iterator(screen.begin(), screen.end(), kScore); score != std::sregex_iterator();
         ++score) {
        table +=
            fmt::format("{} {} {}, ", (*score)[1].str(), (*score)[3].str(), (*score)[2] == "WinLega" ? "won" : "lost");
    }
    return table;
}

} // namespace strivane::test
