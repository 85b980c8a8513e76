/*
 * Runs HTTP requests through libcurl's multi interface without blocking the frame. Starting a
 * request makes a Transfer, which adds its own easy handle to the pool's multi handle. Pump drives
 * libcurl, whose write callback gathers the body, and marks ended transfers as complete; Poll
 * takes those out and delivers them to a callback or into the HttpDownload the caller watches. The
 * transfers stay in the order they were started, on which both delivery and AwaitReplies rely.
 */
#include "platform/net/http_client.h"

#include "platform/base/log.h"

#include <curl/curl.h>

#include <algorithm>

namespace strivane {
namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

constexpr std::size_t kMaxDownloadBytes = std::size_t{256} << 20;
// An outer bound; a download that stops moving is ended much sooner, by kStallSeconds.
constexpr auto kDownloadTimeout = 2h;
constexpr long kStallSeconds = 30;
/// A transfer gets its turn once a frame, so a download's buffer must hold a frame's worth.
constexpr long kDownloadBufferBytes = 512 * 1024;
constexpr long kMaxRedirects = 5;
// Further requests to the same host wait inside libcurl for a free connection.
constexpr long kConnectionsPerHost = 32;

// Makes a deleter type out of a free function, so that a std::unique_ptr can own libcurl's
// resources.
template <auto Free>
struct FreeWith {
    void operator()(auto* resource) const { Free(resource); }
};

bool IsLoopback(std::string_view url) {
    return url.starts_with("http://127.") || url.starts_with("http://localhost");
}

} // namespace

HttpRequest HttpRequest::FormPost(std::string url, const Form& form) {
    return {.url = std::move(url), .body = form.Encode(), .contentType = "application/x-www-form-urlencoded"};
}

/// The connections, kept open between requests.
struct HttpClient::Pool {
    Pool() {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK || (multi = curl_multi_init()) == nullptr) {
            Panic("the HTTP library does not start");
        }
        curl_multi_setopt(multi, CURLMOPT_MAX_HOST_CONNECTIONS, kConnectionsPerHost);
        curl_multi_setopt(multi, CURLMOPT_MAXCONNECTS, kConnectionsPerHost);
    }
    ~Pool() {
        // The easy handles must be out of the multi handle by now. They are, because HttpClient
        // declares _pool before _transfers and so destroys the transfers first.
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    }
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    CURLM* multi = nullptr;
};

// One request from start to delivery. libcurl holds its address, as CURLOPT_PRIVATE and
// CURLOPT_WRITEDATA, so it must not move; that is why the client keeps pointers to transfers and
// not the transfers themselves.
class HttpClient::Transfer {
public:
    Transfer(CURLM* multi, const HttpRequest& request, Owner owner, Callback onReply,
             std::shared_ptr<HttpDownload> download)
        : _multi(multi),
          _maxBytes(request.maxBytes),
          _owner(owner),
          _onReply(std::move(onReply)),
          _download(std::move(download)) {
        Describe(request);
        if (!_easy || curl_multi_add_handle(_multi, _easy.get()) != CURLM_OK) {
            // A request that cannot start is complete at once, with an error, but its callback
            // still waits for Poll.
            Complete(CURLE_FAILED_INIT);
        }
    }
    // Detaches the handle while it still exists. The members go afterwards, _easy before the
    // _headers it refers to.
    ~Transfer() { curl_multi_remove_handle(_multi, _easy.get()); }

    bool IsComplete() const { return _complete; }
    // True when the transfer's own pointer is the last one left. A plain request has no download
    // and a count of 0, so it is not taken for cancelled.
    bool IsCancelled() const { return _download.use_count() == 1; }
    SteadyClock::time_point Started() const { return _started; }

    // Settles the reply. A failed transfer replaces it whole, so a partial body is dropped and the
    // status stays 0. A 404 is a finished transfer: it keeps its body and gets the error "HTTP
    // status 404".
    void Complete(CURLcode result) {
        _complete = true;
        long status = 0;
        curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
        if (result != CURLE_OK) {
            // Receive refuses bytes for their number alone, so a write error can be told as too
            // long a reply.
            _reply = {.error = result == CURLE_WRITE_ERROR ? "The reply is too long" : curl_easy_strerror(result)};
            return;
        }
        _reply.status = static_cast<int>(status);
        _reply.error = status >= 200 && status < 300 ? "" : fmt::format("HTTP status {}", status);
    }

    void Deliver() {
        if (_download) {
            _download->reply = std::move(_reply);
            // The owner is tested at delivery and not at the start, because it may have gone in
            // between.
            _download->isDone = true;
        } else if (_owner && _onReply) {
            _onReply(_reply);
        }
    }

private:
    void Set(CURLoption option, auto value) { curl_easy_setopt(_easy.get(), option, value); }

    void AddHeader(std::string line) {
        // A ticket comes from a server, and must not be able to add lines of its own.
        std::erase_if(line, [](unsigned char c) { return c < ' '; });
        // Appending returns the head of the grown list, so the old head is released and not freed.
        _headers.reset(curl_slist_append(_headers.release(), line.c_str()));
    }

    void Describe(const HttpRequest& request) {
        Set(CURLOPT_PRIVATE, this);
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_NOSIGNAL, 1L);
        // Dropping a transfer must not wait for its name lookup.
        Set(CURLOPT_QUICK_EXIT, 1L);
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        Set(CURLOPT_WRITEDATA, this);
        if (IsLoopback(request.url)) {
            Set(CURLOPT_NOPROXY, "*");
        }
        if (!request.ticket.empty()) {
            AddHeader("Authorization: Bearer " + request.ticket);
        }
        if (request.body) {
            AddHeader("Content-Type: " + request.contentType);
            // A header without a value is left out. libcurl may otherwise announce a larger body
            // with "Expect: 100-continue" and hold it back for a moment, waiting for the server's
            // consent.
            AddHeader("Expect:");
            // Must be set before the body: CURLOPT_COPYPOSTFIELDS copies that many bytes at once,
            // so the body may contain null bytes and the request need not outlive this call.
            Set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body->size()));
            Set(CURLOPT_COPYPOSTFIELDS, request.body->c_str());
        }
        Set(CURLOPT_HTTPHEADER, _headers.get());
        if (_download) {
            // Other requests follow no redirects; a 302 reaches them as an error.
            Set(CURLOPT_FOLLOWLOCATION, 1L);
            Set(CURLOPT_MAXREDIRS, kMaxRedirects);
            // A download that begins with https must not be led on to plain http.
            Set(CURLOPT_REDIR_PROTOCOLS_STR, request.url.starts_with("https:") ? "https" : "http,https");
            Set(CURLOPT_BUFFERSIZE, kDownloadBufferBytes);
            Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
            Set(CURLOPT_LOW_SPEED_TIME, kStallSeconds);
        }
    }

    static std::size_t Receive(const char* bytes, std::size_t, std::size_t size, void* self) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        std::string& text = transfer._reply.text;
        // The subtraction cannot wrap, as the text never grows past _maxBytes. With a limit of
        // 1000 and 900 bytes held, 100 more fit and 101 do not; returning 0 then makes libcurl end
        // the transfer with CURLE_WRITE_ERROR.
        if (size > transfer._maxBytes - text.size()) {
            return 0;
        }
        text.append(bytes, size);
        if (transfer._download) {
            curl_off_t total = 0;
            curl_easy_getinfo(transfer._easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
            // libcurl gives -1 when the server names no length, which becomes the 0 that stands
            // for unknown.
            transfer._download->totalBytes = std::max<std::int64_t>(total, 0);
            transfer._download->downloadedBytes = std::ssize(text);
        }
        return size;
    }

    CURLM* _multi;
    std::unique_ptr<curl_slist, FreeWith<curl_slist_free_all>> _headers;
    std::unique_ptr<CURL, FreeWith<curl_easy_cleanup>> _easy{curl_easy_init()};
    std::size_t _maxBytes;
    Owner _owner;
    Callback _onReply;
    std::shared_ptr<HttpDownload> _download;
    SteadyClock::time_point _started = SteadyClock::now();
    HttpReply _reply;
    bool _complete = false;
};

HttpClient::HttpClient() = default;
HttpClient::~HttpClient() = default;

void HttpClient::Send(Owner owner, const HttpRequest& request, Callback onReply) {
    Start(request, owner, std::move(onReply), nullptr);
}

void HttpClient::GetText(Owner owner, std::string url, Callback onReply) {
    Send(owner, {.url = std::move(url)}, std::move(onReply));
}

void HttpClient::PostForm(Owner owner, std::string url, const Form& form, Callback onReply) {
    Send(owner, HttpRequest::FormPost(std::move(url), form), std::move(onReply));
}

std::shared_ptr<const HttpDownload> HttpClient::Download(std::string url) {
    auto download = std::make_shared<HttpDownload>();
    Start({.url = std::move(url), .timeout = kDownloadTimeout, .maxBytes = kMaxDownloadBytes}, {}, {}, download);
    return download;
}

void HttpClient::Start(const HttpRequest& request, Owner owner, Callback onReply,
                       std::shared_ptr<HttpDownload> download) {
    // Made with the first request. Pump needs it, and may rely on it because it runs only when
    // there are transfers.
    if (!_pool) {
        _pool = std::make_unique<Pool>();
    }
    _transfers.push_back(
        std::make_unique<Transfer>(_pool->multi, request, owner, std::move(onReply), std::move(download)));
}

void HttpClient::Pump() {
    // Cancelled transfers go first, so that libcurl spends no more work on them.
    std::erase_if(_transfers, [](const auto& transfer) { return transfer->IsCancelled(); });
    int count = 0;
    curl_multi_perform(_pool->multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(_pool->multi, &count)) {
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        // Only marks it; the transfer stays in the list until Poll takes it out.
        transfer->Complete(message->data.result);
    }
}

void HttpClient::Poll() {
    if (!IsBusy()) {
        return;
    }
    Pump();
    // Taken out first, because a callback may start further requests.
    std::vector<std::unique_ptr<Transfer>> complete;
    for (auto& transfer : _transfers) {
        if (transfer->IsComplete()) {
            complete.push_back(std::move(transfer));
        }
    }
    // The places moved from are null, and must go before anything looks through the list again.
    std::erase(_transfers, nullptr);
    for (const auto& transfer : complete) {
        transfer->Deliver();
    }
}

void HttpClient::AwaitReplies(std::chrono::milliseconds patience, std::chrono::milliseconds grace) {
    const auto called = SteadyClock::now();
    while (IsBusy()) {
        Pump();
        // The last one still incomplete was started last, so its time limit covers those of all
        // the others.
        const auto youngest =
            std::find_if_not(_transfers.rbegin(), _transfers.rend(), std::mem_fn(&Transfer::IsComplete));
        if (youngest == _transfers.rend()) {
            return;
        }
        // With a patience of 10 s and a grace of 2 s, a youngest request begun 4 s before the call
        // allows 8 s from the call. One begun 30 s before has used up its patience and gets just
        // the 2 s of grace.
        const auto limit = std::max((*youngest)->Started() + patience, called) + grace;
        // Rounded up, or a remaining 0.4 ms would become 0 and end the wait early.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(limit - SteadyClock::now());
        if (left <= 0ms) {
            return;
        }
        curl_multi_poll(_pool->multi, nullptr, 0, static_cast<int>(left.count()), nullptr);
    }
}

} // namespace strivane
