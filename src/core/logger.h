#pragma once

#include <string_view>

/// The game's debug log. Each line begins with "Kovatrim ". Normal and error lines follow
/// `GameManager::IsLoggerEnable`; warnings are always written.
namespace strivane::KovatrimCore::Logger {

void Log(std::string_view text);
void LogError(std::string_view text);
void LogWarning(std::string_view text);

} // namespace strivane::KovatrimCore::Logger
