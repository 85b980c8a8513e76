/*
 * Holds the untemplated part of the JSON reader and writer: parsing, walking arrays and objects,
 * and single values. The templates in the header recurse through these functions, and a false from
 * any reader travels back up through the walkers and ends the whole read. Writers append to one
 * shared string, whose last character tells whether a comma is due.
 */
#include "wire/json.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <utility>

namespace strivane::json {
namespace {

constexpr int kMaxDepth = 32;

// Counts open brackets in the raw text, so deep nesting is refused before any value is built.
// Depth 32 passes, and the scan stops at 33.
bool IsTooDeep(std::string_view text) {
    int depth = 0;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size() && depth <= kMaxDepth; ++i) {
        const char c = text[i];
        if (c == '"') {
            quoted = !quoted;
        } else if (quoted) {
            // Skips the character after a backslash, so that an escaped quote does not end the
            // string. Brackets inside strings do not count.
            i += c == '\\' ? 1 : 0;
        } else if (c == '[' || c == '{') {
            ++depth;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return depth > kMaxDepth;
}

template <std::integral T>
bool ReadInteger(const Value& from, T& to) {
    // The library keeps parsed integers without a sign as unsigned and negative ones as signed, so
    // each is compared in its own type before it is narrowed. A number written as 3.0 is a real
    // and is refused.
    const bool fits = from.is_number_unsigned()
                          ? std::in_range<T>(from.get<std::uint64_t>())
                          : from.is_number_integer() && std::in_range<T>(from.get<std::int64_t>());
    if (fits) {
        to = from.get<T>();
    }
    return fits;
}

/// Half a step beyond the largest T, below which a number rounds to a finite T. The shortest text of the largest float
/// lies beyond the largest float itself, so a bound at the largest would refuse what the writer writes.
template <std::floating_point T>
double RoundingLimit() {
    using Limits = std::numeric_limits<T>;
    // For float this is 2^128 - 2^104 plus half a step of 2^103. For double the sum rounds to
    // infinity, so every finite double passes.
    return static_cast<double>(Limits::max()) + std::ldexp(1.0, Limits::max_exponent - Limits::digits - 1);
}

template <std::floating_point T>
bool ReadReal(const Value& from, T& to) {
    const bool fits = from.is_number() && std::abs(from.get<double>()) < RoundingLimit<T>();
    if (fits) {
        to = from.get<T>();
    }
    return fits;
}

template <std::floating_point T>
void WriteReal(std::string& out, T value) {
    // A conditional operand of 0 takes on the type of value, so an infinity or NaN is written as
    // 0.0.
    const std::string text = fmt::format("{}", std::isfinite(value) ? value : 0);
    out += text;
    // Keeps a whole number recognisable as a real: 5 becomes 5.0, while a text with an exponent
    // stays as it is.
    if (text.find_first_of(".e") == std::string::npos) {
        out += ".0";
    }
}

} // namespace

bool Parse(std::string_view text, const std::function<bool(const Value&)>& use) {
    if (IsTooDeep(text)) {
        return false;
    }
    const Value root = Value::parse(text, nullptr, /*allow_exceptions=*/false);
    // With exceptions off, broken text yields a discarded value. The tree is gone once this
    // returns, so `use` has to copy what it wants to keep.
    return !root.is_discarded() && use(root);
}

bool ForEachItem(const Value& array, const std::function<bool(const Value&)>& visit) {
    // An empty array succeeds. Null items are visited, unlike null entries of an object, so a null
    // in a list of numbers fails the read.
    return array.is_array() && std::all_of(array.begin(), array.end(), std::cref(visit));
}

bool ForEachEntry(const Value& object, const std::function<bool(const std::string&, const Value&)>& visit) {
    return object.is_object() && std::ranges::all_of(object.get_ref<const Value::object_t&>(), [&](const auto& entry) {
               return entry.second.is_null() || visit(entry.first, entry.second);
           });
}

bool ReadScalar(const Value& from, bool& to) {
    // The comparison is false for anything but a true boolean and does not throw on other types.
    // Here `to` is set even when the read fails, unlike in the other overloads.
    to = from == true;
    return from.is_boolean();
}

bool ReadScalar(const Value& from, int& to) {
    return ReadInteger(from, to);
}

bool ReadScalar(const Value& from, std::int64_t& to) {
    return ReadInteger(from, to);
}

bool ReadScalar(const Value& from, float& to) {
    return ReadReal(from, to);
}

bool ReadScalar(const Value& from, double& to) {
    return ReadReal(from, to);
}

bool ReadScalar(const Value& from, std::string& to) {
    if (from.is_string()) {
        from.get_to(to);
    }
    return from.is_string();
}

void WriteScalar(std::string& out, bool value) {
    out += value ? "true" : "false";
}

void WriteScalar(std::string& out, int value) {
    out += std::to_string(value);
}

void WriteScalar(std::string& out, std::int64_t value) {
    out += std::to_string(value);
}

void WriteScalar(std::string& out, float value) {
    WriteReal(out, value);
}

void WriteScalar(std::string& out, double value) {
    WriteReal(out, value);
}

void WriteScalar(std::string& out, std::string_view value) {
    // Nearly every text is plain, and the library's writer is costly to set up.
    if (std::ranges::all_of(value, [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; })) {
        out.append(1, '"').append(value).append(1, '"');
    } else {
        // Escapes quotes, backslashes and control characters, leaves valid UTF-8 as it is and
        // replaces broken bytes.
        out += Value(value).dump(-1, ' ', /*ensure_ascii=*/false, Value::error_handler_t::replace);
    }
}

void Separate(std::string& out) {
    // `out` must not be empty here. A string value cannot mislead the test, even one that ends in
    // a bracket, because its closing quote comes last.
    if (out.back() != '[' && out.back() != '{') {
        out += ',';
    }
}

void WriteKey(std::string& out, std::string_view key) {
    Separate(out);
    WriteScalar(out, key);
    out += ':';
}

} // namespace strivane::json
