/*
 * Blanks control characters in each line, then passes it under one lock to the sink or to standard
 * error. Panic goes round both sink and lock, so it can also report while a line is being written.
 */
#include "platform/base/log.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>

namespace strivane {
namespace {

std::mutex logMutex;
std::function<void(LogLevel, std::string_view)> logSink;

std::string_view PrefixOf(LogLevel level) {
    switch (level) {
    case LogLevel::Warning:
        return "warning: ";
    case LogLevel::Error:
        return "error: ";
    case LogLevel::Info:
        break;
    }
    return "";
}

} // namespace

void WriteLog(LogLevel level, std::string_view line) {
    std::string text(line);
    // Unsigned, because bytes of UTF-8 text above 127 could otherwise count as negative and be
    // blanked.
    std::replace_if(
        text.begin(), text.end(), [](unsigned char c) { return c < ' '; }, ' ');

    const std::lock_guard lock(logMutex);
    if (logSink) {
        // The sink runs with the lock held, so it must not log or redirect the log itself.
        logSink(level, text);
    } else {
        std::fputs(fmt::format("{}{}\n", PrefixOf(level), text).c_str(), stderr);
    }
}

void RedirectLog(std::function<void(LogLevel, std::string_view)> sink) {
    const std::lock_guard lock(logMutex);
    logSink = std::move(sink);
}

void Panic(std::string_view why) {
    std::fputs(fmt::format("fatal: {}\n", why).c_str(), stderr);
    std::abort();
}

} // namespace strivane
