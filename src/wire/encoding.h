#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace strivane {

/// RFC 4648's standard alphabet, with padding.
std::string EncodeBase64(std::string_view bytes);
/// White space is skipped. Nothing for any other text that is not padded Base64.
std::optional<std::string> DecodeBase64(std::string_view text);

/// Digests as lower-case hexadecimal.
std::string Md5Hex(std::string_view bytes);
std::string Sha256Hex(std::string_view bytes);

/// That many unguessable bytes, as lower-case hexadecimal. Independent of the game's seeded generator.
std::string RandomToken(std::size_t bytes);

} // namespace strivane
