/*
 * Funnels three public log calls through one private gate, which adds the prefix and decides by
 * level whether the line goes out.
 */
#include "core/logger.h"

#include "core/game_manager.h"
#include "platform/base/log.h"

namespace strivane::KovatrimCore::Logger {
namespace {

void Write(LogLevel level, std::string_view text) {
    // Before a game manager exists there is no switch to read, so every level is written.
    const bool enabled = !GameManager::instance || GameManager::instance->IsLoggerEnable;
    if (enabled || level == LogLevel::Warning) {
        WriteLog(level, fmt::format("Kovatrim {}", text));
    }
}

} // namespace

void Log(std::string_view text) {
    Write(LogLevel::Info, text);
}

void LogError(std::string_view text) {
    Write(LogLevel::Error, text);
}

void LogWarning(std::string_view text) {
    Write(LogLevel::Warning, text);
}

} // namespace strivane::KovatrimCore::Logger
