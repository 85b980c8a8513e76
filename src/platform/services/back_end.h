#pragma once

#include "platform/net/http_client.h"
#include "wire/backend.h"
#include "wire/json.h"

namespace strivane {

class EmbeddedServer;

/// The host of an address, without its port.
std::string HostOf(const std::string& url);

/// One player's line to the back end. The requests are the records of wire/backend.h and wire/entity_groups.h:
///
///     BackEnd::Get().Send(this, FriendsRequest{}, [this](const FriendsResult& result) { ... }, onError);
///
/// Main thread only. Each request ends in exactly one of its callbacks, in a later frame, unless its owner is gone by
/// then; either may be empty. Requests run side by side, and carry the ticket that is held when they are made.
class BackEndClient : private Entity {
public:
    using ErrorCallback = std::function<void(const BackEndError&)>;

    /// For the server at `url`, such as "https://play.example.org".
    BackEndClient(HttpClient& http, std::string url);
    /// For the server on this machine, which each login finds or starts.
    BackEndClient(HttpClient& http, std::unique_ptr<EmbeddedServer> server);
    ~BackEndClient() override;

    template <class Request>
    void Send(Owner owner, const Request& request, std::function<void(const typename Request::Reply&)> onSuccess = {},
              ErrorCallback onError = {}) {
        Post({.path = Request::kPath,
              .body = ToJson(request),
              .owner = owner,
              .onText = ReadInto(std::move(onSuccess)),
              .onError = std::move(onError)});
    }

    /// Posts to a page of the web API, with the ticket.
    void PostForm(Owner owner, std::string url, const Form& form, HttpClient::Callback onReply);

    /// The last successful login, whose ticket the requests carry; empty before the first.
    const LoginResult& Login() const { return _login; }
    bool IsLoggedIn() const { return !_login.Ticket.empty(); }
    /// Goes back to an earlier login. Its ticket is still good.
    void ResumeLogin(LoginResult login) { _login = std::move(login); }

    /// Without a slash at its end. That of the server on this machine is known from the first login on.
    const std::string& Url() const { return _url; }
    /// Where presence and the match rooms are, at the ports that the login names.
    std::string Host() const { return HostOf(_url); }

    // For the engine and the tools

    /// Lets the server on this machine start now, so that it is ready by the first login. Does not wait for it, and
    /// leaves it to the login to report a failure.
    void StartLocalServer();
    /// Sends what waited for the server on this machine. Replies come from the HTTP client's Poll.
    void Poll();
    bool IsWaitingForServer() const { return !_waiting.empty(); }

private:
    struct Call {
        std::string_view path;
        std::string body;
        Owner owner;
        /// False when the text is not the reply that was expected.
        std::function<bool(std::string_view)> onText;
        ErrorCallback onError;
        std::chrono::steady_clock::time_point made = std::chrono::steady_clock::now();

        void Fail(const BackEndError& error) const;
    };

    template <class Reply>
    static std::function<bool(std::string_view)> ReadInto(std::function<void(const Reply&)> onSuccess) {
        return [onSuccess = std::move(onSuccess)](std::string_view text) {
            const std::optional<Reply> reply = FromJson<Reply>(text);
            if (reply && onSuccess) {
                onSuccess(*reply);
            }
            return reply.has_value();
        };
    }

    void Post(Call call);
    void Dispatch(Call call);
    void Conclude(const Call& call, const HttpReply& reply);
    bool Adopt(std::string_view loginReply);

    HttpClient& _http;
    std::string _url;
    std::unique_ptr<EmbeddedServer> _embedded;
    std::vector<Call> _waiting;
    bool _startingServer = false;
    LoginResult _login;
};

/// The game's back-end client, which the engine polls.
class BackEnd final : public Service<BackEnd>, public BackEndClient {
public:
    using BackEndClient::BackEndClient;
};

} // namespace strivane
