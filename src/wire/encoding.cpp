/*
 * Turns bytes into Base64 and hexadecimal text, using OpenSSL for Base64, digests and random
 * bytes. Both digests run through one helper, and digests and tokens share the same hexadecimal
 * writer. Failures of the library's digest or random calls are thrown, whereas bad Base64 input is
 * an ordinary empty result.
 */
#include "wire/encoding.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <span>
#include <stdexcept>
#include <vector>

namespace strivane {
namespace {

constexpr std::string_view kBase64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string Hex(std::span<const unsigned char> bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    for (const unsigned char byte : bytes) {
        // The high half goes first, so 0x2F becomes "2f".
        text += kDigits[byte / 16];
        text += kDigits[byte % 16];
    }
    return text;
}

std::string DigestHex(const EVP_MD* kind, std::string_view bytes) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned size = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, kind, nullptr) != 1) {
        throw std::runtime_error("the system's digest library does not work");
    }
    // The buffer has room for the longest digest; only the part that this kind filled is written
    // out.
    return Hex({digest.data(), size});
}

const unsigned char* Unsigned(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

} // namespace

std::string EncodeBase64(std::string_view bytes) {
    // Each started group of three bytes takes four characters, and the library adds a closing zero
    // byte. Five bytes need 8 + 1.
    std::vector<unsigned char> text((bytes.size() + 2) / 3 * 4 + 1);
    const int size = EVP_EncodeBlock(text.data(), Unsigned(bytes), static_cast<int>(bytes.size()));
    return {text.begin(), text.begin() + size};
}

std::optional<std::string> DecodeBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    // The library lets padding pass anywhere, and counts it as data.
    const std::size_t end = std::min(digits.find_first_not_of(kBase64Digits), digits.size());
    const std::size_t padding = digits.size() - end;
    // From the first character outside the alphabet on, only "=" may follow, at most twice. An
    // empty text passes and decodes to an empty string, not to nothing.
    if (digits.size() % 4 != 0 || padding > 2 || digits.find_first_not_of('=', end) != std::string::npos) {
        return std::nullopt;
    }
    std::vector<unsigned char> bytes(digits.size() / 4 * 3);
    EVP_DecodeBlock(bytes.data(), Unsigned(digits), static_cast<int>(digits.size()));
    // The library decodes each "=" as zero bits, so one byte is dropped per mark. "QQ==" fills
    // three bytes, of which the first is kept.
    return std::string(bytes.begin(), bytes.end() - static_cast<std::ptrdiff_t>(padding));
}

std::string Md5Hex(std::string_view bytes) {
    return DigestHex(EVP_md5(), bytes);
}

std::string Sha256Hex(std::string_view bytes) {
    return DigestHex(EVP_sha256(), bytes);
}

// The text is twice as long as the count: 16 bytes give 32 characters.
std::string RandomToken(std::size_t bytes) {
    std::vector<unsigned char> random(bytes);
    if (RAND_bytes(random.data(), static_cast<int>(bytes)) != 1) {
        throw std::runtime_error("the system has no randomness to give");
    }
    return Hex(random);
}

} // namespace strivane
