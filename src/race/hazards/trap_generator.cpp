/*
 * Places a random obstacle in a given lane and keeps a list of what it placed.
 */
#include "race/hazards/trap_generator.h"

#include "core/game_manager.h"
#include "platform/base/random.h"

namespace strivane {

void TrapGenerator::GenerateTrap(int LeanNumber, float Z_position) {
    constexpr std::size_t kKeptInEndlessRun = 30;
    if (trap.empty() || LeanNumber < 0 || LeanNumber >= std::ssize(TrapLeanXPosition)) {
        return;
    }
    TrapIndex = Random::Range(0, static_cast<int>(trap.size()));
    const Vec3 position{TrapLeanXPosition[LeanNumber], 0, Z_position};
    L_Trap.emplace_back(World::Instantiate(trap[TrapIndex].path, {.parent = TrapRoot.Get(), .position = position}));
    // The 31st obstacle pushes out the first; other modes keep them all.
    if (GameManager::instance->GameMode == Enums::GameMode::Endless && L_Trap.size() > kKeptInEndlessRun) {
        // The handle may be empty if the obstacle is already gone, but its entry must still be
        // dropped.
        if (L_Trap.front()) {
            L_Trap.front()->Destroy();
        }
        L_Trap.erase(L_Trap.begin());
    }
}

} // namespace strivane
