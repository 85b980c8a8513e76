#pragma once

#include "wire/match.h"

#include <memory>

struct _ENetHost;
struct _ENetPeer;

namespace strivane::test {

/// A match client of the test's own, as a hostile player would write one: it speaks from any loopback address, sends
/// whatever bytes it is given, of any size, and keeps none of the rules that the game's client keeps.
class RawMatchPeer {
public:
    /// Waits until the line is open.
    RawMatchPeer(const std::string& ownAddress, std::uint16_t serverPort);
    ~RawMatchPeer();
    RawMatchPeer(const RawMatchPeer&) = delete;
    RawMatchPeer& operator=(const RawMatchPeer&) = delete;

    /// Says hello with the ticket, and waits for the welcome.
    void Greet(const std::string& ticket, const std::string& nickname);

    void Send(const wire::match::ClientMessage& message);
    /// The bytes as one ENet packet on the channel, in pieces if they are long.
    void SendBytes(const std::string& bytes, wire::match::Channel channel = wire::match::Channel::Reliable);

    /// The next message from the server, as the text that `Describe` gives, or "ended CAUSE" once the connection has
    /// ended, or "nothing" when neither comes about in time.
    std::string Next();
    /// The next answer to a join: "joined ROOM" or "failed ERROR"; other messages on the way are skipped.
    std::string NextAnswer();

private:
    void Service(int milliseconds);

    struct Destroy {
        void operator()(_ENetHost* host) const;
    };
    std::unique_ptr<_ENetHost, Destroy> _host;
    _ENetPeer* _peer = nullptr;
    std::vector<std::string> _heard;
    std::optional<std::uint32_t> _ending;
    bool _connected = false;
};

} // namespace strivane::test
