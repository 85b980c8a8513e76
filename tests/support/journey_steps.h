#pragma once

#include "support/driven_game.h"
#include "support/test_server.h"

#include <functional>

// The stretches that many journeys share.

namespace strivane::test {

/// Server settings for a journey that is not about the tutorials.
inline constexpr const char* kNoTutorials = "titleData: {IsTutorial: 0}";

/// The arguments of a game that plays on this server.
std::vector<std::string> On(const TestServer& server);

/// On a fresh data folder: accepts the notice and picks English.
void PassFirstScreens(DrivenGame& game);
/// After the first screens, on a server with tutorials: does what each bubble asks, and returns in the menu.
/// `atBubble` is called whenever one waits for the player.
void PlayTutorialRace(
    DrivenGame& game, const std::function<void()>& atBubble = [] {});
/// At the account prompt: creates a profile.
void CreateProfile(DrivenGame& game, std::string_view name);
void ClaimStarterGift(DrivenGame& game);
/// A later start: waits for the menu, and closes the gift calendar if that has opened by itself.
void ReturnToMenu(DrivenGame& game);
/// From a fresh data folder to the main menu, with a name and the starter gift claimed. The tutorials must be off.
void ReachMenu(DrivenGame& game, std::string_view name);

/// Whether the scene holds that object, shown or not.
bool Has(DrivenGame& game, std::string_view object);
/// Plays this game alone until the condition holds.
[[nodiscard]] bool PlayUntil(DrivenGame& game, const std::function<bool()>& condition);
/// Plays two games in short steps together, so that neither gains on the other however busy the machine is.
void PlayBoth(DrivenGame& first, DrivenGame& second, double seconds);
[[nodiscard]] bool PlayBothUntil(DrivenGame& first, DrivenGame& second, const std::function<bool()>& condition);
/// From the menu or the league screen: each row's wins and losses as the league screen shows them, as
/// "NAME WINS won, NAME LOSSES lost, " for each player.
std::string LeagueTable(DrivenGame& game);

} // namespace strivane::test
