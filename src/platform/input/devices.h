#pragma once

namespace strivane {

class Engine;

/// Hands what the window system has to tell to the Input and the engine: fingers, the mouse as a finger, arrow keys
/// and WASD as swipes, Escape as the back key, minimising as pause, closing as quit. While the engine is paused this
/// sleeps until there is something to tell.
void ReadDevices(Engine& engine);

} // namespace strivane
