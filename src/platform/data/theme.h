#pragma once

#include "platform/base/colour.h"
#include "platform/data/data_node.h"

#include <optional>
#include <string_view>

// "theme.yaml" names what all content shares: `colours`, `constants` (any document may use them as `$name`), and
// further sections that their readers define, such as the text styles.

namespace strivane::theme {

inline constexpr std::string_view kFile = "theme.yaml";

/// A top-level section, with the constants filled in; nothing when the theme lacks it.
DataNode Section(std::string_view name);

/// Reads "#RRGGBB", "#RRGGBBAA" or a name from `colours`, then any of " alpha N", " lighter N" and " darker N" with N
/// in 0..1: "indigo darker 0.3 alpha 0.8".
std::optional<Colour> ParseColour(std::string_view text);

} // namespace strivane::theme
