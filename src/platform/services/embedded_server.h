#pragma once

#include "platform/net/child_process.h"
#include "wire/server_lock.h"

namespace strivane {

/// The server on this machine, for a game that was given no other. Games that name the same folder share one; it is
/// started by whichever needs it first and stops by itself after the last has ended, however that ends.
class EmbeddedServer {
public:
    /// Free ports are taken when the usual ones are not wanted, or not to be had.
    EmbeddedServer(std::filesystem::path folder, bool usualPorts)
        : _folder(std::move(folder)), _usualPorts(usualPorts) {}
    /// If this game started the server and is its last user, waits the moment that it takes to stop.
    ~EmbeddedServer();

    /// Takes one step toward a running server, without blocking, and gives its address once there is one. Throws a
    /// std::runtime_error when it will not start; the next call begins anew.
    std::optional<std::string> Locate();

private:
    void Start(bool usualPorts);

    std::filesystem::path _folder;
    bool _usualPorts;
    std::optional<ServerLock> _lock;
    std::optional<ChildProcess> _child;
    int _starts = 0;
};

} // namespace strivane
