// The bytes of HTTP requests, as the server's HTTP port reads them from a connection on loopback, behind a proxy so
// that it reads the forwarded address too. Whatever arrives, the port must answer with whole HTTP responses, or with
// none, and then end the connection.

#include "server/http/http_server.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/read.hpp>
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Port port;
    tcp::socket client(port.context);
    client.connect({asio::ip::address_v4::loopback(), port.server.Port()});
    asio::write(client, asio::buffer(data, size));
    client.shutdown(tcp::socket::shutdown_send);

    std::string reply;
    bool ended = false;
    asio::async_read(client, asio::dynamic_buffer(reply), [&](error_code, std::size_t) { ended = true; });
    port.context.restart();
    while (!ended) {
        port.context.run_one();
    }
    CheckResponses(reply);
    return 0;
}
