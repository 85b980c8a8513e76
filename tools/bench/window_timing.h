#pragma once

#include "app/scratch_game.h"
#include "platform/net/child_process.h"
#include "report.h"

#include <optional>
#include <string>

// Frames in a real window, shown and paced as a player has them.

namespace strivane::bench {

/// A display to open real windows on while this lives: the desktop's, or where there is none a virtual X server of its
/// own, which it starts and stops.
class WindowDisplay {
public:
    WindowDisplay();
    ~WindowDisplay();
    WindowDisplay(const WindowDisplay&) = delete;
    WindowDisplay& operator=(const WindowDisplay&) = delete;

private:
    ScratchFolder _folder;
    std::optional<ChildProcess> _server;
};

/// Plays the frames of the window that is open by the wall clock, as the game's own loop does, for so many seconds,
/// and reports what a player sees of them: keys and meanings begin with `key` and `name`.
Report TimeWindowFrames(double seconds, const std::string& key, const std::string& name);

/// A frame that is shown later than this after the last one has missed its turn at 60 a second.
inline constexpr double kLateFrameMs = 16.7;

} // namespace strivane::bench
