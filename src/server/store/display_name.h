#pragma once

#include <string>
#include <string_view>

namespace strivane::server {

/// Whether a player may take this name: 3 to 40 characters, not all of them spaces of any kind, and none that cannot
/// be seen or that turns the direction of the text, so that nobody's name can pass for another's. `name` is UTF-8.
bool IsFitName(std::string_view name);

/// A stored name as players are shown it: without the characters that a name may no longer hold. Names taken before
/// the rule keep their place, and no longer hide anything.
std::string ShownName(std::string_view stored);

} // namespace strivane::server
