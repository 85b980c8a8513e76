/*
 * Drives the engine from the wall clock, reading devices before each frame and quitting the engine
 * once the loop ends.
 */
#include "platform/main_loop.h"

#include "platform/engine.h"
#include "platform/input/devices.h"

#include <chrono>

namespace strivane {

void RunUntilQuit(Engine& engine) {
    using WallClock = std::chrono::steady_clock;
    auto lastFrame = WallClock::now();
    while (!engine.IsQuitRequested()) {
        ReadDevices(engine);
        if (!engine.IsPaused()) {
            const auto now = WallClock::now();
            engine.Advance(std::chrono::duration<double>(now - lastFrame).count());
            engine.Draw();
            // Not updated while paused, so the first frame afterwards passes the whole absence to
            // Advance.
            lastFrame = now;
        }
    }
    engine.Quit();
}

} // namespace strivane
