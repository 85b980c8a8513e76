// The bytes of HTTP requests, as the server's HTTP port reads them from a connection on loopback, behind a proxy so
// that it reads the forwarded address too. Whatever arrives, the port must answer with whole HTTP responses, or with
// none, and then end the connection.

#include "server/http/http_server.h"

#include <boost/asio/read.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/http.hpp>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using asio::ip::tcp;
using boost::system::error_code;
using namespace strivane::server;

void Require(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "%s\n", what);
        std::abort();
    }
}

/// Answers with what it was told, and turns down what is not under /client/.
Response Echo(const Request& request) {
    if (!request.path.starts_with("/client/")) {
        throw Refusal(Status::NotFound, "NotFound", "There is nothing at this address.");
    }
    return {.body = request.path + "\n" + request.ticket + "\n" + request.host + "\n" + request.address + "\n" +
                    request.body};
}

/// Takes the responses off the front of the bytes; each must be whole.
void CheckResponses(std::string_view bytes) {
    while (!bytes.empty()) {
        http::response_parser<http::string_body> parser;
        parser.eager(true);
        error_code error;
        const std::size_t used = parser.put(asio::buffer(bytes.data(), bytes.size()), error);
        Require(!error && parser.is_done(), "a response is broken or cut short");
        bytes.remove_prefix(used);
    }
}

struct Port {
    asio::io_context context;
    HttpServer server{context, {asio::ip::address_v4::loopback(), 0}, true, 64, Echo};
};

/// Runs the port and the client on the one thread until the client's step is done.
void RunUntil(asio::io_context& context, const bool& done) {
    context.restart();
    while (!done) {
        context.run_one();
    }
}

/// A connection to the port. Every step is asynchronous, so that a signal which interrupts a wait (libFuzzer's timer
/// does) costs nothing: the harness must fail only on what the port does. A failure to connect is the system's, such
/// as a moment without a free local port, and is tried again for a while.
tcp::socket Connect(Port& port) {
    constexpr int kTries = 1000;
    error_code error;
    for (int tried = 0; tried < kTries; ++tried) {
        tcp::socket client(port.context);
        bool done = false;
        client.async_connect({asio::ip::address_v4::loopback(), port.server.Port()}, [&](error_code result) {
            error = result;
            done = true;
        });
        RunUntil(port.context, done);
        if (!error) {
            return client;
        }
        asio::steady_timer pause(port.context, std::chrono::milliseconds(10));
        done = false;
        pause.async_wait([&](error_code) { done = true; });
        RunUntil(port.context, done);
    }
    std::fprintf(stderr, "the port takes no connection: %s\n", error.message().c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Port port;
    tcp::socket client = Connect(port);

    // The port may end the connection before it has read everything, as it does after a request that is too large.
    bool written = false;
    asio::async_write(client, asio::buffer(data, size), [&](error_code, std::size_t) { written = true; });
    RunUntil(port.context, written);
    error_code ignored;
    client.shutdown(tcp::socket::shutdown_send, ignored);

    std::string reply;
    bool ended = false;
    asio::async_read(client, asio::dynamic_buffer(reply), [&](error_code, std::size_t) { ended = true; });
    RunUntil(port.context, ended);
    CheckResponses(reply);
    return 0;
}
