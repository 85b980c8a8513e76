#pragma once

namespace strivane {

class Engine;

/// Plays in the window by the wall clock until the player or the game quits. A minimised game runs no frames; the time
/// away counts as real time, but not as game time.
void RunUntilQuit(Engine& engine);

} // namespace strivane
