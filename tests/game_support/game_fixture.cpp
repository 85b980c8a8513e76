/*
 * Builds a logged-in game for a test: Start registers the components, instantiates the manager,
 * fills the shared tables and then makes up the player from the store. The constructor and
 * RestartGame both end in Start, so balances and items stored before a restart come back after it.
 */
#include "game_support/game_fixture.h"

#include "app/game.h"
#include "core/content/content_readers.h"
#include "localisation/language_manager.h"

#include <fmt/core.h>

namespace strivane::test {

GameFixture::GameFixture(const std::function<void(EngineOptions&)>& adjust) : EngineFixture(adjust) {
    Start();
}

void GameFixture::RestartGame() {
    engine->Quit();
    RestartEngine();
    Start();
}

void GameFixture::Start() {
    using namespace std::chrono;

    RegisterGameComponents(World::Get().Registry());
    World::Instantiate("Core/GameManager");

    Data().IAP = KovatrimCore::ReadIAP().value();
    Data().XPSystem = KovatrimCore::ReadXP();
    Data().IGD.DailyChallenge = KovatrimCore::ReadDailyChallenge();
    Data().IGD.Gift = KovatrimCore::ReadDailyGift();
    // A fixed moment, twelve hours from either midnight, keeps day-based results independent of
    // the machine's clock.
    Data().ServerDateTime = sys_days(2030y / March / 5) + 12h;

    Me().XPLevel = 1;
    Me().Slot = 2;
    // A balance that was never stored counts as 0.
    Me().Gold = store.ReadInt("Gold").value_or(0);
    Me().Diamond = store.ReadInt("Diamond").value_or(0);
    Me().RestoreItemsAndArms();
    Me().SetCurrentPlayer();
    Step();
}

void GameFixture::UseLanguage(Enums::LanguageSymbol language) {
    LanguageManager::Get().language = language;
    LanguageManager::Get().LoadJason();
}

void GameFixture::ListInStore(Enums::TypeItem type, std::string customData) {
    Data().SettingGame.Store.Store.push_back(
        {.ItemId = std::string(NameOf(type)), .CustomData = std::move(customData)});
}

void GameFixture::EnterScene(const std::string& name, std::string_view children) {
    // The file must exist before LoadScene asks for its name.
    WriteContent(fmt::format("scenes/{}.yaml", name), fmt::format("children: {}", children));
    World::LoadScene(name);
    Step();
}

} // namespace strivane::test
