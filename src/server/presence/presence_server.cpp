#include "server/presence/presence_server.h"

#include "server/rate_limit.h"

#include <boost/asio/write.hpp>

namespace strivane::server {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;
using boost::system::error_code;

constexpr std::chrono::milliseconds kLoginLimit = std::chrono::seconds(10);
/// A list of friends at its limit, and the other fields of its message.
constexpr std::size_t kMaxMessageBytes = wire::presence::kLimits.stringBytes + 1024;
/// Enough to tell a player of a full list of friends at once.
constexpr std::size_t kMaxUnsentBytes = 128 * 1024;
constexpr double kMessagesPerSecond = 20;
constexpr double kMessageBurst = 200;
/// Accepting fails at once, over and over, while the process is out of descriptors.
constexpr std::chrono::milliseconds kPauseAfterAcceptError{100};

} // namespace

/// One connection. Its pending operations keep it alive, and the end of its read loop is the one place that takes it
/// off the roster.
class PresenceServer::Line final : public PresenceLine, public std::enable_shared_from_this<Line> {
public:
    Line(PresenceServer& server, tcp::socket socket, std::string address, AddressCensus::Place place)
        : _server(server),
          _socket(std::move(socket)),
          _silence(_socket.get_executor()),
          _address(std::move(address)),
          _place(std::move(place)) {}

    void Start() {
        ++_server._lineCount;
        error_code ignored;
        _socket.set_option(tcp::no_delay(true), ignored);
        CloseAfter(std::min(kLoginLimit, _server._silenceLimit));
        Read();
    }

    const std::string& Address() const override { return _address; }

    void Send(std::string_view bytes) override {
        if (_unsent.size() + bytes.size() > kMaxUnsentBytes) {
            return Close();
        }
        _unsent += bytes;
        Write();
    }

    void Close() override {
        error_code ignored;
        _socket.close(ignored);
        _silence.cancel();
    }

private:
    void CloseAfter(std::chrono::milliseconds limit) {
        _silence.expires_after(limit);
        _silence.async_wait([self = shared_from_this()](error_code cancelled) {
            if (!cancelled) {
                self->Close();
            }
        });
    }

    void Read() {
        _socket.async_read_some(asio::buffer(_chunk), [self = shared_from_this()](error_code error, std::size_t count) {
            self->_received.append(self->_chunk.data(), count);
            if (!error && self->HandleReceived()) {
                return self->Read();
            }
            self->Close();
            self->_server._roster.Remove(*self);
            --self->_server._lineCount;
        });
    }

    /// False when the line must end.
    bool HandleReceived() {
        while (_socket.is_open()) {
            wire::BinaryReader reader(_received, wire::presence::kLimits);
            const wire::presence::ClientMessage message = wire::presence::ReadClientMessage(reader);
            if (reader.Status() != wire::ReadStatus::Ok) {
                return reader.Status() == wire::ReadStatus::Incomplete && _received.size() <= kMaxMessageBytes;
            }
            _received.erase(0, reader.Consumed());
            if (!_rate.Admit() || !Handle(message)) {
                return false;
            }
            // Only a whole message is a sign of life; a trickle of bytes is not.
            CloseAfter(_server._silenceLimit);
        }
        return false;
    }

    bool Handle(const wire::presence::ClientMessage& message) {
        try {
            return _server._roster.Handle(*this, message);
        } catch (const std::runtime_error&) {
            // The accounts could not be read. That costs this line, not the server.
            return false;
        }
    }

    void Write() {
        if (!_sending.empty() || _unsent.empty()) {
            return;
        }
        _sending.swap(_unsent);
        asio::async_write(_socket, asio::buffer(_sending), [self = shared_from_this()](error_code error, std::size_t) {
            self->_sending.clear();
            error ? self->Close() : self->Write();
        });
    }

    PresenceServer& _server;
    tcp::socket _socket;
    asio::steady_timer _silence;
    std::string _address;
    AddressCensus::Place _place;
    RateLimit _rate{kMessagesPerSecond, kMessageBurst};
    std::array<char, 1024> _chunk{};
    std::string _received;
    std::string _sending;
    std::string _unsent;
};

PresenceServer::PresenceServer(asio::io_context& context, const tcp::endpoint& endpoint, PresenceAccounts& accounts,
                               std::chrono::milliseconds silenceLimit, std::size_t perAddress)
    : _acceptor(context, endpoint),
      _pause(context),
      _silenceLimit(silenceLimit),
      _roster(accounts),
      _perAddress(perAddress) {
    Accept();
}

void PresenceServer::Accept() {
    _acceptor.async_accept([this](error_code error, tcp::socket socket) {
        if (error) {
            _pause.expires_after(kPauseAfterAcceptError);
            _pause.async_wait([this](error_code) { Accept(); });
            return;
        }
        const tcp::endpoint peer = socket.remote_endpoint(error);
        std::string address = ClientAddress(peer.address());
        // One that is turned away is closed at once, before it has cost anything.
        std::optional<AddressCensus::Place> place =
            error || _lineCount >= kMaxLines ? std::nullopt : _perAddress.Admit(address);
        if (place) {
            std::make_shared<Line>(*this, std::move(socket), std::move(address), std::move(*place))->Start();
        }
        Accept();
    });
}

} // namespace strivane::server
