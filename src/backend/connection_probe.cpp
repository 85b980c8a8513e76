/*
 * Tries the web API when the object starts, once with a plain read and once with a posted form,
 * and logs what comes back. Both requests go to the same page and neither waits for the other. The
 * log is all that keeps their outcome.
 */
#include "backend/connection_probe.h"

#include "platform/base/log.h"
#include "platform/net/http_client.h"

namespace strivane {

void ConnectionAPI::OnStart() {
    ConnectionServer();
    ConnectionPlayerWithServer();
}

void ConnectionAPI::ConnectionServer() {
    CheckingServer([](Connections outcome) {
        LogInfo("{}", outcome == Connections::Connection    ? "Connection with api"
                      : outcome == Connections::Maintenance ? "Maintenance api"
                                                            : "No Connection");
    });
}

void ConnectionAPI::CheckingServer(std::function<void(Connections)> callback) {
    Http::Get().GetText(this, Page(), [callback = std::move(callback)](const HttpReply& reply) {
        if (reply.Ok()) {
            LogInfo("{}", reply.text);
        }
        // A reply that is not Ok becomes NoServes whatever its cause, so the callback gets one of
        // two values from here.
        callback(reply.Ok() ? Connections::Connection : Connections::NoServes);
    });
}

void ConnectionAPI::ConnectionPlayerWithServer() {
    GetValueFromServer(Page(), {{"Value1", "1"}, {"Value2", "1"}},
                       [](const std::string& text) { LogInfo("{}", text); });
}

void ConnectionAPI::GetValueFromServer(std::string url, const Form& form,
                                       std::function<void(const std::string&)> onSuccess) {
    Http::Get().PostForm(this, std::move(url), form, [onSuccess = std::move(onSuccess)](const HttpReply& reply) {
        // `onSuccess` runs for a good reply only; after a failed one the caller hears nothing.
        if (reply.Ok()) {
            onSuccess(reply.text);
        }
    });
}

} // namespace strivane
