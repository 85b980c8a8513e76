#pragma once

#include "support/faulty_proxy.h"
#include "support/test_server.h"

#include <atomic>

namespace strivane::test {

/// A way to the server for one game, on which the datagrams of a match are late or lost. A game looks for the match
/// service on its back end's host, so the line offers both on a second loopback address.
class PoorLine {
public:
    /// Both hold in each direction.
    struct Faults {
        std::chrono::milliseconds delay{0};
        double lostShare = 0;
    };

    PoorLine(const TestServer& server, Faults faults);

    std::string Url() const { return _web.Url(); }
    /// For the datagrams from now on.
    void Change(Faults faults) {
        _delay = faults.delay;
        _lostShare = faults.lostShare;
    }
    /// While it is held nothing gets through, and nothing is lost by that.
    void Hold(bool held) { _held = held; }
    int Lost() const { return _lost; }

private:
    void Relay(const std::stop_token& stop);

    std::atomic<std::chrono::milliseconds> _delay;
    std::atomic<double> _lostShare;
    FaultyProxy _web;
    Descriptor _toGame;
    Descriptor _toServer;
    sockaddr_in _server;
    std::atomic<bool> _held = false;
    std::atomic<int> _lost = 0;
    std::jthread _relay;
};

} // namespace strivane::test
