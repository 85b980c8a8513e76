#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace strivane {

/// The file's bytes, or nothing when there is no such file. Throws a std::system_error when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

/// Replaces the file, for its owner's eyes only. Whenever the program or the machine stops, the file holds all of its
/// old bytes or all of the new. Throws a std::system_error, leaving the old file, when the new one cannot be written.
void WriteWholeFile(const std::filesystem::path& file, std::string_view bytes);

} // namespace strivane
