#pragma once

#include "platform/net/descriptor.h"

#include <netinet/in.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace strivane::test {

sockaddr_in Loopback(std::uint16_t port, const std::string& host = "127.0.0.1");

/// Stands on loopback between a game and a server's HTTP port, and spoils the requests that it is told to.
class FaultyProxy {
public:
    enum class Fault { None, Refuse, Nonsense, Stall };

    /// `host` is the loopback address that the proxy listens on.
    explicit FaultyProxy(std::uint16_t serverPort, std::string host = "127.0.0.1");
    ~FaultyProxy();

    std::string Url() const;
    /// From now on, for each request whose path or body holds this text.
    void Spoil(std::string text, Fault fault);

private:
    void Accept();
    void Serve(const Descriptor& client);

    std::uint16_t _serverPort;
    std::string _host;
    Descriptor _listener;
    std::uint16_t _port = 0;
    std::mutex _mutex;
    std::string _text;
    Fault _fault = Fault::None;
    std::jthread _acceptor;
};

} // namespace strivane::test
