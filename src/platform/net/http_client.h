#pragma once

#include "platform/scene/handle.h"
#include "wire/form.h"

#include <chrono>
#include <functional>
#include <memory>

namespace strivane {

struct HttpRequest {
    /// http or https; certificates are verified.
    std::string url;
    /// With a body the request is a POST.
    std::optional<std::string> body;
    std::string contentType;
    /// Sent as "Authorization: Bearer ...".
    std::string ticket;
    /// For the whole exchange, by the wall clock.
    std::chrono::milliseconds timeout = std::chrono::seconds(15);
    /// A longer reply is an error.
    std::size_t maxBytes = 1 << 20;

    static HttpRequest FormPost(std::string url, const Form& form);
};

struct HttpReply {
    /// 0 when no whole reply came.
    int status = 0;
    /// The body, also that of an error.
    std::string text;
    /// Empty when the status is a success.
    std::string error;

    bool Ok() const { return error.empty(); }
};

/// A download, to be looked at each frame. Dropping the last pointer to it cancels it.
struct HttpDownload {
    std::int64_t downloadedBytes = 0;
    /// 0 while it is not known.
    std::int64_t totalBytes = 0;
    bool isDone = false;
    /// Once it is done.
    HttpReply reply;
};

/// HTTP without blocking. Main thread only. Callbacks run in Poll, never in the call that starts a request. A request
/// whose owner is gone is still carried out; only its reply is dropped.
class HttpClient {
public:
    using Callback = std::function<void(const HttpReply&)>;

    HttpClient();
    virtual ~HttpClient();

    void Send(Owner owner, const HttpRequest& request, Callback onReply);
    void GetText(Owner owner, std::string url, Callback onReply);
    void PostForm(Owner owner, std::string url, const Form& form, Callback onReply);
    /// Into memory, up to 256 MiB. It fails after half a minute without progress.
    [[nodiscard]] std::shared_ptr<const HttpDownload> Download(std::string url);

    // For the engine and the tools

    /// Moves the transfers on, and delivers the replies that are complete in the order of their requests.
    void Poll();
    /// Whether Poll has a reply still to deliver.
    bool IsBusy() const { return !_transfers.empty(); }
    /// Blocks until every transfer is complete or is older than `patience`, and then for up to `grace` more if one is
    /// still not complete. Delivers nothing.
    void AwaitReplies(std::chrono::milliseconds patience, std::chrono::milliseconds grace = {});

private:
    class Transfer;
    struct Pool;

    void Start(const HttpRequest& request, Owner owner, Callback onReply, std::shared_ptr<HttpDownload> download);
    void Pump();

    std::unique_ptr<Pool> _pool;
    std::vector<std::unique_ptr<Transfer>> _transfers;
};

/// The game's HTTP client, which the engine polls.
class Http final : public Service<Http>, public HttpClient {};

} // namespace strivane
