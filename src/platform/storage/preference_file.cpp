/*
 * Converts preferences to text and back. The text is a heading, a line of type, key and value for
 * each entry, and a checksum line over everything before it. Decoding checks the heading and
 * checksum before it reads an entry, and throws a std::runtime_error at the first thing wrong, so
 * a caller gets the whole map or none.
 */
#include "platform/storage/preference_file.h"

#include <fmt/core.h>

#include <charconv>
#include <cstdint>
#include <stdexcept>

namespace strivane {
namespace {

constexpr std::string_view kHeading = "strivane preferences 1\n";
/// By the index of the value's type.
constexpr std::string_view kTypeLetters = "sif";
// Matched by position with kEscapes: a tab is written as a backslash and 't'. Change both
// together, as Escape and TakeField use the index from one in the other.
constexpr std::string_view kSpecials = "\t\n\\";
constexpr std::string_view kEscapes = "tn\\";

void Require(bool condition, const char* otherwise) {
    if (!condition) {
        throw std::runtime_error(otherwise);
    }
}

/// FNV-1a: it finds accidents, and is not meant to stop a cheat.
std::string ChecksumLine(std::string_view text) {
    std::uint64_t hash = 0xCBF29CE484222325;
    for (const unsigned char byte : text) {
        hash = (hash ^ byte) * 0x100000001B3;
    }
    // The padding fixes the line at 26 characters, whatever the hash; DecodePreferences relies on
    // that to find where the entries end.
    return fmt::format("checksum {:016x}\n", hash);
}

std::string Escape(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        const std::size_t special = kSpecials.find(c);
        if (special == kSpecials.npos) {
            escaped += c;
        } else {
            escaped += {'\\', kEscapes[special]};
        }
    }
    return escaped;
}

/// Takes a field, and the character that ends it, off the front of the text.
std::string TakeField(std::string_view& text, char end) {
    // Escape leaves no bare tab or newline inside a field, so the first one found is the real end.
    const std::size_t length = text.find(end);
    Require(length != text.npos, "a line is cut short");
    std::string field;
    for (std::size_t i = 0; i < length; ++i) {
        if (text[i] == '\\') {
            // After a backslash in the last place this reads the end character itself, which is no
            // escape and is refused.
            const std::size_t special = kEscapes.find(text[++i]);
            Require(special != kEscapes.npos, "unknown escape");
            field += kSpecials[special];
        } else {
            field += text[i];
        }
    }
    text.remove_prefix(length + 1);
    return field;
}

/// Unlike the usual parsers this takes infinities, so that whatever was stored can be loaded.
template <class Number>
Number ToNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // Parsing must use up the text: "12x", an empty field and an int out of range are all refused.
    Require(error == std::errc() && end == text.end(), "bad number");
    return number;
}

PreferenceValue ToValue(std::string_view type, std::string text) {
    if (type == "i") {
        return ToNumber<int>(text);
    }
    if (type == "f") {
        return ToNumber<float>(text);
    }
    Require(type == "s", "unknown type");
    return text;
}

} // namespace

std::string PreferenceText(const PreferenceValue& value) {
    return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

std::string EncodePreferences(const PreferenceMap& values) {
    std::string text(kHeading);
    for (const auto& [key, value] : values) {
        // The letter is chosen by index, so the variant must keep its order of string, int, float.
        // An int 12 under "Score" becomes 'i', "Score" and "12" with tabs between.
        text += fmt::format("{}\t{}\t{}\n", kTypeLetters[value.index()], Escape(key), Escape(PreferenceText(value)));
    }
    return text + ChecksumLine(text);
}

PreferenceMap DecodePreferences(std::string_view text) {
    const std::size_t checksumLength = ChecksumLine({}).size();
    // The size test keeps the subtraction below from wrapping, and the heading from overlapping
    // the checksum.
    Require(text.starts_with(kHeading) && text.size() >= kHeading.size() + checksumLength, "not a preference file");
    std::string_view lines = text.substr(0, text.size() - checksumLength);
    // The checksum covers the heading too, so that is removed only afterwards.
    Require(text.ends_with(ChecksumLine(lines)), "wrong checksum");
    lines.remove_prefix(kHeading.size());

    PreferenceMap values;
    while (!lines.empty()) {
        const std::string type = TakeField(lines, '\t');
        const std::string key = TakeField(lines, '\t');
        // If a key comes twice, the later line wins.
        values[key] = ToValue(type, TakeField(lines, '\n'));
    }
    return values;
}

} // namespace strivane
