#include "support/journey_steps.h"

#include <fmt/core.h>

namespace strivane::test {

std::vector<std::string> On(const TestServer& server) {
    return {"--server", server.Url()};
}

void PassFirstScreens(DrivenGame& game) {
    game.Run("tap PrivacyBtn\n until tappable englishButton\n tap englishButton");
}

void PlayTutorialRace(DrivenGame& game, const std::function<void()>& atBubble) {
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

} // namespace strivane::test
