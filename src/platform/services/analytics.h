#pragma once

#include <functional>
#include <initializer_list>
#include <string_view>

/// Where a store build would report how the game is played. This one sends nothing anywhere: it writes to the log.
namespace strivane::analytics {

struct Parameter {
    std::string_view name;
    double value = 0;
};

void SendEvent(std::string_view name, std::initializer_list<Parameter> parameters);

/// Calls `ready` once collection could begin.
void CheckDependencies(const std::function<void()>& ready);
void SetCollectionEnabled(bool enabled);

} // namespace strivane::analytics
