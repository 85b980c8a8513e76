#pragma once

#include "report.h"

#include <filesystem>

namespace strivane::bench {

/// The subcommand by which MeasureStart has a new process run DrawFirstFrame.
inline constexpr const char* kFirstFrameCommand = "first-frame";

/// Launches the game several times, as a new player and as a returning one, and times each launch to its first frame.
Report MeasureStart();

/// Starts as the game does, but offscreen, and prints when the first frame was done and what CPU time it had taken.
/// Leaves the data folder as that of a player who has accepted the privacy notice.
void DrawFirstFrame(const std::filesystem::path& dataFolder);

} // namespace strivane::bench
