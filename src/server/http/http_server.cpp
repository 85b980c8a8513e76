/*
 * Accepts connections and runs each as a chain of asynchronous steps: Read, OnRead, Answer, Send
 * and Write, then Read again or Close and Discard. A connection has one operation pending at a
 * time, whose handler holds the shared pointer, so it ends as soon as a step starts nothing new.
 * Accept likewise keeps one accept or one pause pending, and admits a socket against two limits,
 * the total and the one by address.
 */
#include "server/http/http_server.h"

#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http.hpp>
#include <fmt/core.h>

#include <utility>

namespace strivane::server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using asio::ip::tcp;
using boost::system::error_code;
using namespace std::chrono_literals;

constexpr std::uint32_t kMaxHeaderBytes = 8 * 1024;
constexpr std::size_t kMaxBodyBytes = 128 * 1024;
/// For a whole request to arrive, counted from the reply before it; also for each piece of a reply to be taken.
constexpr auto kPatience = 30s;
constexpr auto kFarewell = 2s;
constexpr std::size_t kFarewellChunk = 4096;
constexpr auto kAcceptPause = 100ms;

// "Bearer abc" and "bearer abc" both give "abc"; another scheme or no header gives an empty
// ticket. The second substr runs only after a match, so the text is long enough for it.
std::string TicketOf(std::string_view authorization) {
    constexpr std::string_view kScheme = "Bearer ";
    const bool isBearer = beast::iequals(authorization.substr(0, kScheme.size()), kScheme);
    return isBearer ? std::string(authorization.substr(kScheme.size())) : "";
}

/// The last address is the one that the proxy added; any before it are the client's own word.
std::optional<std::string> ForwardedAddress(const http::fields& headers) {
    // The header may occur several times; the loop keeps the last one.
    std::string_view list;
    for (auto [header, end] = headers.equal_range("X-Forwarded-For"); header != end; ++header) {
        list = header->value();
    }
    error_code bad;
    // In "a, b" the last separator is at 2, so the text from 3 on, "b", is parsed. With no
    // separator, npos + 1 wraps to 0 and the whole text is taken. A missing or unreadable address
    // gives nullopt, and Answer falls back on the connection's own.
    const auto address = asio::ip::make_address(list.substr(list.find_last_of(", ") + 1), bad);
    return bad ? std::nullopt : std::optional(ClientAddress(address));
}

template <class Body>
void Describe(http::response<Body>& message, const Response& response, bool keepAlive) {
    message.result(static_cast<unsigned>(response.status));
    message.set(http::field::content_type, response.contentType);
    message.set(http::field::cache_control, "no-store");
    message.set("X-Content-Type-Options", "nosniff");
    message.keep_alive(keepAlive);
}

/// The whole answer, or for a HEAD only what would come before its body.
template <class Body>
http::message_generator Finish(http::response<Body> message, const Response& response, bool keepAlive, bool isHead) {
    if (isHead) {
        http::response<http::empty_body> head;
        Describe(head, response, keepAlive);
        // The length is that of the body left out, so a HEAD reports the same size as a GET.
        head.content_length(message.payload_size());
        return head;
    }
    Describe(message, response, keepAlive);
    message.prepare_payload();
    return message;
}

http::message_generator Compose(Response response, bool keepAlive, bool isHead) {
    if (!response.file.empty()) {
        http::response<http::file_body> message;
        error_code error;
        // Opened before any header is sent, so a file that has vanished since start-up can still
        // be answered with a 404.
        message.body().open(response.file.c_str(), beast::file_mode::scan, error);
        if (!error) {
            return Finish(std::move(message), response, keepAlive, isHead);
        }
        response = Response::From({Status::NotFound, "NotFound", "The file is gone."});
    }
    http::response<http::string_body> message;
    message.body() = std::move(response.body);
    return Finish(std::move(message), response, keepAlive, isHead);
}

} // namespace

// One client's socket, through all its requests. It must be owned by a shared_ptr before Read is
// called, because shared_from_this throws otherwise.
class HttpServer::Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(HttpServer& server, tcp::socket socket, std::string address, AddressCensus::Place place)
        : _server(server),
          _counted(server._census),
          _place(std::move(place)),
          _stream(std::move(socket)),
          _address(std::move(address)) {}

    void Read() {
        // A parser serves for one message only. The buffer is kept, since it may already hold the
        // start of the next request.
        _parser.emplace();
        _parser->header_limit(kMaxHeaderBytes);
        _parser->body_limit(kMaxBodyBytes);
        _stream.expires_after(kPatience);
        http::async_read(_stream, _buffer, *_parser,
                         [self = shared_from_this()](error_code error, std::size_t) { self->OnRead(error); });
    }

private:
    void OnRead(error_code error) {
        if (!error) {
            // The order in which these arguments are evaluated is not fixed. Answer moves only the
            // body out of the message, so keep_alive and method read the same before and after it.
            Send(Answer(), _parser->get().keep_alive(), _parser->get().method() == http::verb::head);
        } else if (error == http::error::body_limit || error == http::error::header_limit) {
            // The rest of the request is still unread, so the connection cannot be used for
            // another one.
            Send(Response::From({Status::TooLarge, "TooLarge", "The request is too large."}), false);
        } else if (error != http::error::end_of_stream &&
                   error.category() == make_error_code(http::error::bad_method).category()) {
            // Beast's HTTP errors share one category, found here through bad_method. end_of_stream
            // belongs to it too, but only means that the client closed between two requests.
            Send(Response::From({Status::BadRequest, "InvalidRequest", "This is not an HTTP request."}), false);
        }
        // Otherwise the client has gone, or let the time for its request run out: the connection ends unanswered.
    }

    // Every std::exception becomes a reply here, so that none escapes into the event loop and ends
    // it for all connections. The handler runs on the loop's one thread: while it works, nothing
    // else moves.
    Response Answer() try {
        auto& message = _parser->get();
        const http::verb method = message.method();
        if (method != http::verb::get && method != http::verb::head && method != http::verb::post) {
            throw Refusal(Status::MethodNotAllowed, "MethodNotAllowed", "Only GET, HEAD and POST are served.");
        }
        const std::string_view target = message.target();
        return _server._handler({
            .isPost = method == http::verb::post,
            .path = std::string(target.substr(0, target.find('?'))),
            .body = std::move(message.body()),
            .ticket = TicketOf(message[http::field::authorization]),
            .host = message[http::field::host],
            .address = _server._behindProxy ? ForwardedAddress(message).value_or(_address) : _address,
        });
    } catch (const Refusal& refusal) {
        return Response::From(refusal);
    } catch (const std::exception& error) {
        // The cause goes to the log only; the client gets a fixed text.
        fmt::print(stderr, "strivane-server: a request failed: {}\n", error.what());
        return Response::From({Status::InternalError, "InternalError", "The server could not carry this out."});
    }

    void Send(Response response, bool keepAlive, bool isHead = false) {
        // The reply is a member because the buffers being written point into it until the last
        // piece has gone.
        _reply.emplace(Compose(std::move(response), keepAlive, isHead));
        _keepAlive = keepAlive;
        Write();
    }

    /// Piece by piece, so that a slow download is not cut off while it still moves.
    void Write() {
        if (_reply->is_done()) {
            // Lets go of the body or the open file before the wait for the next request.
            _reply.reset();
            return _keepAlive ? Read() : Close();
        }
        error_code unreadable;
        const auto piece = _reply->prepare(unreadable);
        // Part of the reply may have gone out already, so no error can be sent in its place.
        // Returning drops the last reference, which closes the socket.
        if (unreadable) {
            return;
        }
        _stream.expires_after(kPatience);
        _stream.async_write_some(piece, [self = shared_from_this()](error_code error, std::size_t sent) {
            if (!error) {
                // A write may take only part of the piece: if 1500 of 4000 bytes went, the next
                // prepare goes on from the 1501st.
                self->_reply->consume(sent);
                self->Write();
            }
        });
    }

    void Close() {
        // Ends only the sending side, so the client sees the end of the reply while its own bytes
        // can still be read.
        error_code ignored;
        _stream.socket().shutdown(tcp::socket::shutdown_send, ignored);
        // Set once and not in Discard, so the two seconds bound the whole farewell, however much
        // the client goes on sending.
        _stream.expires_after(kFarewell);
        Discard();
    }

    /// Closing with bytes unread would reset the connection, and the client might never see why.
    void Discard() {
        // Without this the discarded bytes would pile up to the buffer's maximum, where prepare
        // throws. The loop ends when the client closes or the time is up.
        _buffer.clear();
        _stream.async_read_some(_buffer.prepare(kFarewellChunk),
                                [self = shared_from_this()](error_code error, std::size_t) {
                                    if (!error) {
                                        self->Discard();
                                    }
                                });
    }

    HttpServer& _server;
    // Never read, only counted. The server holds one copy itself, so 1023 connections make a
    // use_count of 1024, which still admits one more, and 1024 make 1025, which does not.
    std::shared_ptr<void> _counted;
    AddressCensus::Place _place;
    beast::tcp_stream _stream;
    std::string _address;
    beast::flat_buffer _buffer{kMaxHeaderBytes + kMaxBodyBytes};
    std::optional<http::request_parser<http::string_body>> _parser;
    std::optional<http::message_generator> _reply;
    bool _keepAlive = false;
};

HttpServer::HttpServer(asio::io_context& context, const tcp::endpoint& endpoint, bool behindProxy,
                       std::size_t perAddress, Handler handler)
    : _acceptor(context, endpoint),
      _pause(context),
      _behindProxy(behindProxy),
      _handler(std::move(handler)),
      _perAddress(behindProxy ? SIZE_MAX : perAddress) {
    Accept();
}

void HttpServer::Accept() {
    _acceptor.async_accept([this](error_code error, tcp::socket socket) {
        if (error == asio::error::operation_aborted) {
            return;
        }
        if (error) {
            // Out of descriptors, most likely. Trying again at once would only spin.
            _pause.expires_after(kAcceptPause);
            // Accepting goes on only if the pause ran its full time; a cancelled one means that
            // the timer is going away.
            return _pause.async_wait([this](error_code cancelled) { cancelled ? void() : Accept(); });
        }
        // Fails if the client has already gone. The error is tested before Admit, so such a socket
        // takes no place.
        const tcp::endpoint peer = socket.remote_endpoint(error);
        std::string address = ClientAddress(peer.address());
        // One that is turned away is closed at once, before it has cost anything.
        std::optional<AddressCensus::Place> place =
            error || std::cmp_greater(_census.use_count(), kMaxConnections) ? std::nullopt : _perAddress.Admit(address);
        // A socket without a place is closed when this handler returns.
        if (place) {
            socket.set_option(tcp::no_delay(true), error);
            // The temporary pointer dies with this statement; from then on the pending read keeps
            // the connection alive.
            std::make_shared<Connection>(*this, std::move(socket), std::move(address), std::move(*place))->Read();
        }
        Accept();
    });
}

} // namespace strivane::server
