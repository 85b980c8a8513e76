#pragma once

#include "platform/scene/component.h"
#include "wire/form.h"

namespace strivane {

/// A developer's probe: when its object starts, it tries the web API and logs how that went.
class ConnectionAPI : public Component {
public:
    enum class Connections { NoInternet, NoServes, Connection, Maintenance };

    /// The address of the development endpoint, without a slash at its end.
    std::string Endpoint = "http://127.0.0.1:47800";

    void ConnectionServer();
    void CheckingServer(std::function<void(Connections)> callback);
    void ConnectionPlayerWithServer();
    void GetValueFromServer(std::string url, const Form& form, std::function<void(const std::string&)> onSuccess);

    void OnStart() override;

    STRIVANE_FIELDS(ConnectionAPI, Endpoint)

private:
    std::string Page() const { return Endpoint + "/Connection.aspx"; }
};

} // namespace strivane
