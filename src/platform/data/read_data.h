#pragma once

#include "platform/base/colour.h"
#include "platform/base/math.h"
#include "platform/data/data_node.h"
#include "wire/describe.h"

#include <array>
#include <concepts>
#include <map>
#include <optional>
#include <string>
#include <vector>

// Fills C++ values from content. ReadData knows numbers, texts, vectors, colours, described enumerations and records,
// optionals, lists and maps of those, handles, and any type with `static T FromData(const DataNode&)`. A record keeps
// the value of each field that the data leaves out, and refuses a field that it does not have.

namespace strivane {

class Object;

/// The object whose component is being read, from which references are looked up; null outside a scene or template.
using ReadScope = Object*;

void ReadData(const DataNode& node, bool& value, ReadScope = nullptr);
void ReadData(const DataNode& node, int& value, ReadScope = nullptr);
void ReadData(const DataNode& node, float& value, ReadScope = nullptr);
void ReadData(const DataNode& node, double& value, ReadScope = nullptr);
void ReadData(const DataNode& node, std::string& value, ReadScope = nullptr);
void ReadData(const DataNode& node, Colour& value, ReadScope = nullptr);
void ReadData(const DataNode& node, DataNode& value, ReadScope = nullptr);
/// A vector is a list of its numbers, or one number for all of them.
void ReadData(const DataNode& node, Vec2& value, ReadScope = nullptr);
void ReadData(const DataNode& node, Vec3& value, ReadScope = nullptr);
void ReadData(const DataNode& node, Vec4& value, ReadScope = nullptr);
/// A rotation is written as Euler angles.
void ReadData(const DataNode& node, Quat& value, ReadScope = nullptr);

template <class T>
concept MadeFromData = requires(const DataNode& node) {
    { T::FromData(node) } -> std::same_as<T>;
};

/// Whether `written` is the name, or the name in lower case with hyphens: "top-left" for TopLeft.
bool IsSpellingOf(std::string_view written, std::string_view name);

template <DescribedEnum Enum>
void ReadData(const DataNode& node, Enum& value, ReadScope = nullptr) {
    std::optional<Enum> found = ParseEnum<Enum>(node.AsText());
    ForEachMember<Enum>([&](std::string_view name, Enum member) {
        if (!found && IsSpellingOf(node.AsText(), name)) {
            found = member;
        }
    });
    if (!found) {
        std::string choices;
        ForEachMember<Enum>([&](std::string_view name, Enum) { choices.append(" ").append(name); });
        node.Fail("'" + node.AsText() + "' is not one of" + choices);
    }
    value = *found;
}

template <MadeFromData T>
void ReadData(const DataNode& node, T& value, ReadScope = nullptr) {
    value = T::FromData(node);
}

template <class T>
void ReadData(const DataNode& node, std::optional<T>& value, ReadScope scope = nullptr) {
    if (node.IsNull()) {
        value.reset();
    } else {
        ReadData(node, value.emplace(), scope);
    }
}

template <class T>
void ReadData(const DataNode& node, std::vector<T>& values, ReadScope scope = nullptr) {
    values.clear();
    for (const DataNode& item : node.AsList()) {
        T value{};
        ReadData(item, value, scope);
        values.push_back(std::move(value));
    }
}

template <class T, std::size_t Size>
void ReadData(const DataNode& node, std::array<T, Size>& values, ReadScope scope = nullptr) {
    if (node.AsList().size() != Size) {
        node.Fail("expected a list of " + std::to_string(Size));
    }
    for (std::size_t i = 0; i < Size; ++i) {
        ReadData(node.AsList()[i], values[i], scope);
    }
}

template <class Key, class T, class Compare>
void ReadData(const DataNode& node, std::map<Key, T, Compare>& values, ReadScope scope = nullptr) {
    values.clear();
    for (const auto& [text, item] : node.AsMap()) {
        Key key{};
        ReadData(DataNode::Scalar(text, item.Where()), key, scope);
        ReadData(item, values[key], scope);
    }
}

/// Reads the map's entries into the record's fields.
template <class Record>
void ReadFields(const DataNode& node, Record& record, ReadScope scope = nullptr) {
    for (const DataNode::Entry& entry : node.AsMap()) {
        bool known = false;
        if constexpr (DescribedRecord<Record>) {
            ForEachField<Record>([&](std::string_view name, auto field) {
                if (name == entry.first) {
                    ReadData(entry.second, record.*field, scope);
                    known = true;
                }
            });
        }
        if (!known) {
            entry.second.Fail("unknown field");
        }
    }
}

template <DescribedRecord Record>
    requires(!MadeFromData<Record>)
void ReadData(const DataNode& node, Record& record, ReadScope scope = nullptr) {
    ReadFields(node, record, scope);
}

template <class T>
T ReadAs(const DataNode& node) {
    T value{};
    ReadData(node, value, nullptr);
    return value;
}

} // namespace strivane
