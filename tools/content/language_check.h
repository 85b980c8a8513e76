#pragma once

#include <filesystem>

namespace strivane {

class Findings;

/// Finds keys that the content or the sources use and a table lacks, placeholders that differ between languages,
/// phrases left in English in another language, and characters that no font draws.
void CheckLanguages(const std::filesystem::path& sources, Findings& findings);

} // namespace strivane
