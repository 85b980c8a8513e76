#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace strivane {

/// $XDG_DATA_HOME/strivane, or ~/.local/share/strivane. Throws when the user has no home.
std::filesystem::path UserDataFolder();

/// The lock file in a server's data folder, by which the server and the games on its machine know of each other. The
/// system drops a process's locks however it ends, so nothing here is ever stale. No call waits.
class ServerLock {
public:
    /// The name of the server's folder inside a game's data folder.
    static constexpr const char* kFolderName = "server";

    /// Makes the folder if need be. Throws a std::system_error when it cannot be used.
    explicit ServerLock(const std::filesystem::path& folder);
    ~ServerLock();
    ServerLock(const ServerLock&) = delete;
    ServerLock& operator=(const ServerLock&) = delete;

    // For the server

    /// False when another server has the folder.
    [[nodiscard]] bool Claim();
    /// Tells the games where the server listens.
    void Publish(const std::string& url);
    /// True when no game uses the server; none can begin to from then on.
    [[nodiscard]] bool CloseIfUnused();

    // For the games

    /// Counts this game as a user. False while a server is closing.
    [[nodiscard]] bool BeginUse();
    void EndUse();
    bool IsUsedByOthers() const;
    bool IsClaimed() const;
    /// Nothing unless a server is running and ready.
    std::optional<std::string> Url() const;

private:
    int _file = -1;
};

} // namespace strivane
