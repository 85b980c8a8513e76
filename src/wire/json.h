#pragma once

#include "wire/describe.h"

#include <nlohmann/json_fwd.hpp>

#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

// JSON for plain records. A record is an object of its described fields in declared order, an enumeration is its
// number, a vector an array, and a map from text an object. Nothing here throws over what a text holds.

namespace strivane {
namespace json {

using Value = nlohmann::json;

/// Calls `use` with the parsed text and returns its verdict. False for what is not JSON, or is nested absurdly deep.
bool Parse(std::string_view text, const std::function<bool(const Value&)>& use);
/// False when the value is not an array, or an object, or as soon as `visit` returns false. Null members are skipped.
bool ForEachItem(const Value& array, const std::function<bool(const Value&)>& visit);
bool ForEachEntry(const Value& object, const std::function<bool(const std::string&, const Value&)>& visit);

bool ReadScalar(const Value& from, bool& to);
bool ReadScalar(const Value& from, int& to);
bool ReadScalar(const Value& from, std::int64_t& to);
bool ReadScalar(const Value& from, float& to);
bool ReadScalar(const Value& from, double& to);
bool ReadScalar(const Value& from, std::string& to);

void WriteScalar(std::string& out, bool value);
void WriteScalar(std::string& out, int value);
void WriteScalar(std::string& out, std::int64_t value);
void WriteScalar(std::string& out, float value);
void WriteScalar(std::string& out, double value);
void WriteScalar(std::string& out, std::string_view value);

/// Adds the comma that is due unless the array or object has just been opened.
void Separate(std::string& out);
void WriteKey(std::string& out, std::string_view key);

template <class T>
concept Map = requires { typename T::mapped_type; };
template <class T>
concept List = std::same_as<T, std::vector<typename T::value_type>>;

template <class T>
bool Read(const Value& from, T& to) {
    if constexpr (std::is_enum_v<T>) {
        int number = 0;
        const bool read = ReadScalar(from, number);
        to = static_cast<T>(number);
        return read;
    } else if constexpr (List<T>) {
        to.clear();
        return ForEachItem(from, [&](const Value& item) { return Read(item, to.emplace_back()); });
    } else if constexpr (Map<T>) {
        to.clear();
        return ForEachEntry(from, [&](const std::string& key, const Value& item) { return Read(item, to[key]); });
    } else if constexpr (DescribedRecord<T>) {
        return ForEachEntry(from, [&](const std::string& key, const Value& item) {
            bool sound = true;
            ForEachField<T>([&](std::string_view name, auto field) {
                if (name == key) {
                    sound = Read(item, to.*field);
                }
            });
            return sound;
        });
    } else {
        return ReadScalar(from, to);
    }
}

template <class T>
void Write(std::string& out, const T& value) {
    if constexpr (std::is_enum_v<T>) {
        WriteScalar(out, static_cast<int>(value));
    } else if constexpr (List<T>) {
        out += '[';
        for (const auto& item : value) {
            Separate(out);
            Write(out, item);
        }
        out += ']';
    } else if constexpr (Map<T>) {
        out += '{';
        for (const auto& [key, item] : value) {
            WriteKey(out, key);
            Write(out, item);
        }
        out += '}';
    } else if constexpr (DescribedRecord<T>) {
        out += '{';
        ForEachField<T>([&](std::string_view name, auto field) {
            WriteKey(out, name);
            Write(out, value.*field);
        });
        out += '}';
    } else {
        WriteScalar(out, value);
    }
}

} // namespace json

/// Compact JSON. Bytes that are not UTF-8 become U+FFFD, and a number that is not finite becomes 0.
template <class T>
std::string ToJson(const T& value) {
    std::string out;
    json::Write(out, value);
    return out;
}

/// Nothing when the text is not JSON of this shape. A missing or null field keeps its default and an unknown one is
/// ignored. An enumeration takes any number, also one that names no member.
template <class T>
std::optional<T> FromJson(std::string_view text) {
    T value{};
    if (!json::Parse(text, [&](const json::Value& root) { return json::Read(root, value); })) {
        return std::nullopt;
    }
    return value;
}

} // namespace strivane
