#pragma once

#include "app/practice_race.h"
#include "game_support/game_fixture.h"
#include "race/race_manager.h"
#include "race/road_manager.h"
#include "race/runner/player_control.h"

namespace strivane::test {

/// Reaches a race in the real scenes.
class RaceFixture : public GameFixture {
protected:
    using GameFixture::GameFixture;

    /// Both runners are set up and on the ground when this returns, and the race is running.
    void StartRace(const PracticeRace& race = {});
    /// The same on an empty road, with the bot's driver switched off and the runners at full speed: the local one in
    /// the middle lane, the other in lane 0.
    void StartOnEmptyRoad(const PracticeRace& race = {});

    static PlayerControl_Manager& Race() { return *PlayerControl_Manager::Instance; }
    static RoadManager& Road() { return *RoadManager::Instance; }
    static PlayerControl& Local() { return Game().PlayerGO->Require<PlayerControl>(); }
    static PlayerControl& Rival() { return Game().OpponentGO->Require<PlayerControl>(); }
    static Vec3 Where(const PlayerControl& runner) { return runner.GetObject().Position(); }
    static void Put(PlayerControl& runner, int lane, float z);

    /// Brings one of the course's obstacles of this name ("Hurdle") back, this far ahead of the runner in its lane.
    static Object& PutAhead(std::string_view obstacle, const PlayerControl& runner, float distance);
    /// Steps while the condition holds, and says for how many seconds it did.
    double SecondsWhile(const std::function<bool()>& condition, double limitSeconds = 10);
};

} // namespace strivane::test
