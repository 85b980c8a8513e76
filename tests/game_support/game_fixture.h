#pragma once

#include "core/data_initialize.h"
#include "core/game_manager.h"
#include "economy/economy_script.h"
#include "support/engine_fixture.h"

namespace strivane::test {

/// An engine with the game's components and its long-lived objects, as they are after a login: the tables are read,
/// the clock stands at noon, and the player is a new one who owns nothing. No scene is loaded and no server runs.
class GameFixture : public EngineFixture {
protected:
    explicit GameFixture(const std::function<void(EngineOptions&)>& adjust = {});

    /// Quits, and starts again on the same stored data. The player has the stored items and balances.
    void RestartGame();

    static GameManager& Game() { return *GameManager::instance; }
    static DataInitialize& Data() { return DataInitialize::Get(); }
    static EconomyScript& Wallet() { return *EconomyScript::instance; }
    static Player& Me() { return GameManager::Player; }
    static constexpr const ScurityCore& store = GameManager::Scurity;

    /// Changes the language at once, without storing the choice.
    static void UseLanguage(Enums::LanguageSymbol language);
    /// Adds an entry to the store listing.
    static void ListInStore(Enums::TypeItem type, std::string customData);
    /// Loads a scene of this name that holds only what the YAML list `children` describes.
    void EnterScene(const std::string& name, std::string_view children = "[]");

private:
    void Start();
};

} // namespace strivane::test
