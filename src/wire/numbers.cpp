/*
 * Wraps std::from_chars so that text which is not wholly one number gives nullopt rather than a
 * partial value.
 */
#include "wire/numbers.h"

#include <charconv>
#include <cmath>

namespace strivane {
namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Reading "12a" as an int succeeds but stops at the a, so the end is compared too.
    if (error != std::errc{} || stop != end) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return Parse<std::int64_t>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    const auto value = Parse<double>(text);
    // from_chars also accepts "inf" and "nan".
    return value && std::isfinite(*value) ? value : std::nullopt;
}

} // namespace strivane
