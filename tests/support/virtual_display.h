#pragma once

#include "platform/net/child_process.h"
#include "support/temp_dir.h"

#include <filesystem>
#include <optional>
#include <string>

namespace strivane::test {

/// An X server on a display number that no other has.
class VirtualDisplay {
public:
    explicit VirtualDisplay(const TempDir& folder);
    /// Asked to end, it removes its socket.
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    std::string Name() const;

    /// Runs xdotool's commands on the game's window, and gives the first line that they print. Nothing without one.
    std::optional<std::string> OnWindow(const std::string& commands) const;
    /// Saves what the game's window shows, and gives the number of colours in it.
    int Picture(const std::filesystem::path& file) const;

private:
    const TempDir& _folder;
    ChildProcess _server;
};

} // namespace strivane::test
