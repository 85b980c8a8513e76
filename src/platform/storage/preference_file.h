#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

// The preference store on disk is text: a heading, a line "<s|i|f> TAB key TAB value" for each key, and a last line
// with a checksum of all before it. Tabs, line feeds and backslashes in keys and values are written \t, \n and \\.

namespace strivane {

using PreferenceValue = std::variant<std::string, int, float>;
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;

/// A number's text is the shortest that reads back exactly.
std::string PreferenceText(const PreferenceValue& value);

std::string EncodePreferences(const PreferenceMap& values);
/// Throws a std::runtime_error that says what is wrong with the text.
PreferenceMap DecodePreferences(std::string_view text);

} // namespace strivane
