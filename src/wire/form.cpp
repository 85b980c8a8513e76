/*
 * Reads and writes URL-encoded form bodies. Decoding cuts the body at each "&" and each pair at
 * its first "=", and unescapes the pieces only after the cuts, so an escaped mark stays part of
 * its text. Encoding escapes everything outside the unreserved set, so its output decodes to the
 * same fields in the same order.
 */
#include "wire/form.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

namespace strivane {
namespace {

bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

std::string Escape(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        // The cast keeps bytes from 0x80 up from being formatted as negative numbers.
        escaped += IsUnreserved(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return escaped;
}

std::optional<std::string> Unescape(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            // A space may arrive as "+", though Escape writes it as %20. A real plus sign is
            // written as %2B and so survives.
            plain += text[i] == '+' ? ' ' : text[i];
            continue;
        }
        const std::string_view digits = text.substr(i + 1, 2);
        const char* end = digits.data() + digits.size();
        unsigned char byte = 0;
        // Both characters must be hexadecimal digits. "%4" at the end of the text is too short,
        // and in "%4G" the number stops before the G.
        if (digits.size() != 2 || std::from_chars(digits.data(), end, byte, 16).ptr != end) {
            return std::nullopt;
        }
        plain += static_cast<char>(byte);
        // This steps over the two digits; the loop's own step passes the percent sign.
        i += digits.size();
    }
    return plain;
}

/// Takes the text up to the mark, and the mark, off the front.
std::string_view TakeUntil(std::string_view& text, char mark) {
    const std::string_view piece = text.substr(0, text.find(mark));
    // Without a mark the piece is the whole text, and the limit keeps the removal within it.
    // "a=1&b" gives "a=1", then "b", and is then empty.
    text.remove_prefix(std::min(piece.size() + 1, text.size()));
    return piece;
}

} // namespace

std::optional<Form> Form::Decode(std::string_view body) {
    Form form;
    while (!body.empty()) {
        std::string_view pair = TakeUntil(body, '&');
        std::optional<std::string> name = Unescape(TakeUntil(pair, '='));
        // What is left after the first "=" is the value, so "k=a=b" gives "a=b", and a pair
        // without "=" gets an empty value.
        std::optional<std::string> value = Unescape(pair);
        if (!name || !value) {
            return std::nullopt;
        }
        form.AddField(std::move(*name), std::move(*value));
    }
    return form;
}

std::string Form::Encode() const {
    std::string body;
    for (const auto& [name, value] : _fields) {
        body += fmt::format("{}{}={}", body.empty() ? "" : "&", Escape(name), Escape(value));
    }
    return body;
}

std::string Form::Value(std::string_view name) const {
    const auto found = std::ranges::find(_fields, name, &Field::first);
    return found == _fields.end() ? "" : found->second;
}

} // namespace strivane
