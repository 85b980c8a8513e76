/*
 * Sends JSON calls to the back end with the ticket of the current login, and turns replies into a
 * result or a BackEndError. Post sends a call at once, except for a login to an embedded server,
 * which waits until Poll has located that server. Conclude handles each reply and adopts a login
 * before its caller hears of it.
 */
#include "platform/services/back_end.h"

#include "platform/services/embedded_server.h"

#include <utility>

namespace strivane {
namespace {

constexpr std::chrono::seconds kServerStartLimit{20};
constexpr const char* kUnreachable = "Unreachable";

BackEndError ErrorOf(const HttpReply& reply) {
    // A proxy's error page is not JSON.
    BackEndError error = FromJson<BackEndError>(reply.text).value_or(BackEndError{});
    // A reply without an error name of its own gets one: status 0, meaning no reply, gives
    // Unreachable, and a 502 with an HTML page gives HttpError. The status is filled in last, as
    // this assignment resets it.
    if (error.Error.empty()) {
        error = {.Error = reply.status == 0 ? kUnreachable : "HttpError", .Message = reply.error};
    }
    error.Status = reply.status;
    return error;
}

} // namespace

BackEndClient::BackEndClient(HttpClient& http, std::string url) : _http(http), _url(std::move(url)) {
    // Removes trailing slashes, since paths are appended as they are: "host/api//" becomes
    // "host/api". If nothing else is there, npos + 1 is 0 and the whole text goes.
    _url.erase(_url.find_last_not_of('/') + 1);
}

BackEndClient::BackEndClient(HttpClient& http, std::unique_ptr<EmbeddedServer> server)
    : _http(http), _embedded(std::move(server)) {}

BackEndClient::~BackEndClient() = default;

void BackEndClient::PostForm(Owner owner, std::string url, const Form& form, HttpClient::Callback onReply) {
    HttpRequest request = HttpRequest::FormPost(std::move(url), form);
    request.ticket = _login.Ticket;
    _http.Send(owner, request, std::move(onReply));
}

// The scheme is skipped first, because its colon would otherwise end the host. A text without one
// works too: "host:8080/api" gives "host".
std::string HostOf(const std::string& url) {
    constexpr std::string_view kAfterScheme = "://";
    const std::size_t scheme = url.find(kAfterScheme);
    const std::string rest = url.substr(scheme == std::string::npos ? 0 : scheme + kAfterScheme.size());
    return rest.substr(0, rest.find_first_of(":/"));
}

void BackEndClient::StartLocalServer() {
    _startingServer = _embedded != nullptr;
    Poll();
}

void BackEndClient::Poll() {
    // Past this point _embedded is set, because calls wait and _startingServer is true only with
    // an embedded server.
    if (_waiting.empty() && !_startingServer) {
        return;
    }
    std::optional<std::string> url;
    std::string failure;
    try {
        url = _embedded->Locate();
    } catch (const std::runtime_error& error) {
        failure = error.what();
    }
    if (url) {
        _url = std::move(*url);
    } else if (failure.empty()) {
        // Neither found nor failed yet. The limit counts from the oldest waiting call, so one made
        // at second 5 fails at 25; with no call waiting there is no limit.
        if (_waiting.empty() || std::chrono::steady_clock::now() < _waiting.front().made + kServerStartLimit) {
            return;
        }
        failure = "the local server is taking too long to start";
    }
    _startingServer = false;
    // The list is swapped out first, because a failure callback may post another login, which then
    // waits for the next Poll.
    for (Call& call : std::exchange(_waiting, {})) {
        failure.empty() ? Dispatch(std::move(call)) : call.Fail({.Error = kUnreachable, .Message = failure});
    }
}

void BackEndClient::Post(Call call) {
    // Each login waits for Poll, even if the URL is known, so the server is located anew; other
    // calls use the URL found last.
    if (_embedded && call.path == LoginRequest::kPath) {
        _waiting.push_back(std::move(call));
    } else {
        Dispatch(std::move(call));
    }
}

void BackEndClient::Dispatch(Call call) {
    const HttpRequest request{.url = _url + std::string(call.path),
                              .body = std::move(call.body),
                              .contentType = "application/json",
                              .ticket = _login.Ticket};
    // The client is the owner here, not the caller, so Conclude itself decides what happens when
    // the caller is gone.
    _http.Send(static_cast<const Entity*>(this), request,
               [this, call = std::move(call)](const HttpReply& reply) { Conclude(call, reply); });
}

void BackEndClient::Conclude(const Call& call, const HttpReply& reply) {
    // Not even a login is adopted then: nobody would know that the account has changed.
    if (!call.owner) {
        return;
    }
    if (!reply.Ok()) {
        call.Fail(ErrorOf(reply));
    } else if ((call.path == LoginRequest::kPath && !Adopt(reply.text)) || !call.onText(reply.text)) {
        call.Fail({reply.status, "BadReply", "The reply is not the JSON that was expected."});
    }
}

bool BackEndClient::Adopt(std::string_view loginReply) {
    const std::optional<LoginResult> login = FromJson<LoginResult>(loginReply);
    // An incomplete login leaves the previous one in force.
    if (!login || login->PlayerId.empty() || login->Ticket.empty()) {
        return false;
    }
    _login = *login;
    return true;
}

void BackEndClient::Call::Fail(const BackEndError& error) const {
    if (owner && onError) {
        onError(error);
    }
}

} // namespace strivane
