#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace strivane {

enum class LogLevel { Info, Warning, Error };

/// Writes one line to the log, which is standard error. Safe on any thread. Control characters are blanked, so
/// text from outside cannot forge a line.
void WriteLog(LogLevel level, std::string_view line);

/// Sends the lines to `sink` in place of standard error; an empty sink undoes that.
void RedirectLog(std::function<void(LogLevel, std::string_view)> sink);

/// Stops the program over a mistake in its own code. Never for bad input.
[[noreturn]] void Panic(std::string_view why);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace strivane
