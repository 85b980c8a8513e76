/*
 * Writes each analytics call to the log and keeps nothing between calls.
 */
#include "platform/services/analytics.h"

#include "platform/base/log.h"

#include <string>

namespace strivane::analytics {

void SendEvent(std::string_view name, std::initializer_list<Parameter> parameters) {
    std::string line = fmt::format("Analytics event \"{}\"", name);
    for (const Parameter& parameter : parameters) {
        // The g format drops trailing zeros and keeps six significant digits: 3.0 becomes 3, and
        // 1234567 becomes 1.23457e+06.
        line += fmt::format(" {}={:g}", parameter.name, parameter.value);
    }
    WriteLog(LogLevel::Info, line);
}

void CheckDependencies(const std::function<void()>& ready) {
    // Runs before CheckDependencies returns, so the caller must be ready for it.
    ready();
}

void SetCollectionEnabled(bool enabled) {
    LogInfo("Analytics collection is {}", enabled ? "on" : "off");
}

} // namespace strivane::analytics
