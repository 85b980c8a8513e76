#pragma once

#include "platform/base/log.h"
#include "platform/scene/component.h"

namespace strivane {

/// Starts push notifications when its object is first active. The desktop has none, so it only says so in the log.
class PushService : public Component {
public:
    void OnCreated() override { LogInfo("Push notifications started by {}", GetObject().Name()); }
};

} // namespace strivane
