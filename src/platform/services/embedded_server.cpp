/*
 * Finds or starts a server process that games share through a lock in a folder, in steps that the
 * caller repeats. Locate takes part in the lock's use, then returns the address if the lock has
 * one, waits on a start in progress, or launches a child. The destructor gives up the use and
 * lingers for its own child.
 */
#include "platform/services/embedded_server.h"

#include "platform/data/resources.h"
#include "platform/storage/files.h"

#include <thread>

namespace strivane {
namespace {

using namespace std::chrono_literals;

constexpr const char* kLogFile = "server.log";
constexpr int kMaxStarts = 2;
constexpr auto kStopLimit = 5s;

} // namespace

EmbeddedServer::~EmbeddedServer() {
    if (!_child) {
        return;
    }
    // The lock exists whenever a child does: Locate makes the lock before it can call Start.
    _lock->EndUse();
    const auto limit = std::chrono::steady_clock::now() + kStopLimit;
    while (_child->IsRunning() && !_lock->IsUsedByOthers() && std::chrono::steady_clock::now() < limit) {
        std::this_thread::sleep_for(2ms);
    }
}

std::optional<std::string> EmbeddedServer::Locate() {
    if (!_lock) {
        _lock.emplace(_folder);
    }
    if (!_lock->BeginUse()) {
        return std::nullopt;
    }
    if (std::optional<std::string> url = _lock->Url()) {
        _starts = 0;
        return url;
    }
    if ((_child && _child->IsRunning()) || _lock->IsClaimed()) {
        return std::nullopt;
    }
    // If both starts fail, the first ran with the usual ports, where wanted, and the second with
    // free ones. The next call throws the first line of the log and sets the count back.
    if (_starts == kMaxStarts) {
        _starts = 0;
        const std::string said = ReadWholeFile(_folder / kLogFile).value_or("");
        throw std::runtime_error("the local server did not start: " + said.substr(0, said.find('\n')));
    }
    Start(_starts == 0 && _usualPorts);
    ++_starts;
    return std::nullopt;
}

void EmbeddedServer::Start(bool usualPorts) {
    std::vector<std::string> command = {ProgramFolder() / "strivane-server", "--while-used", "--data-dir", _folder};
    if (!usualPorts) {
        command.insert(command.end(), {"--port=0", "--presence-port=0", "--match-port=0"});
    }
    _child.emplace(std::move(command), _folder / kLogFile, ChildProcess::Life::Independent);
}

} // namespace strivane
