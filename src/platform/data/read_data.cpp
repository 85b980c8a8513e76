/*
 * Turns single nodes of content into plain C++ values, each overload asking the node for the form
 * it needs and leaving most refusals to it. The vector overloads share one template, and a
 * rotation passes through it as three numbers before it becomes a quaternion. Nothing is kept
 * between calls.
 */
#include "platform/data/read_data.h"

#include "platform/data/theme.h"

#include <fmt/core.h>

#include <cctype>

namespace strivane {
namespace {

template <class Vector>
Vector ReadVector(const DataNode& node) {
    if (node.IsScalar()) {
        return Vector(static_cast<float>(node.AsNumber()));
    }
    const std::vector<DataNode>& items = node.AsList();
    // The loop below relies on this count: [1, 2] read as a Vec3 has to stop here, so Fail must
    // not return.
    if (std::ssize(items) != Vector::length()) {
        node.Fail(fmt::format("expected {} numbers", Vector::length()));
    }
    Vector vector;
    for (int i = 0; i < Vector::length(); ++i) {
        vector[i] = static_cast<float>(items[i].AsNumber());
    }
    return vector;
}

} // namespace

void ReadData(const DataNode& node, bool& value, ReadScope) {
    value = node.AsBool();
}

void ReadData(const DataNode& node, int& value, ReadScope) {
    value = node.AsInt();
}

void ReadData(const DataNode& node, float& value, ReadScope) {
    value = static_cast<float>(node.AsNumber());
}

void ReadData(const DataNode& node, double& value, ReadScope) {
    value = node.AsNumber();
}

void ReadData(const DataNode& node, std::string& value, ReadScope) {
    value = node.AsText();
}

void ReadData(const DataNode& node, Colour& value, ReadScope) {
    const auto colour = theme::ParseColour(node.AsText());
    // YAML takes an unquoted # after a space for the start of a comment, hence the hint about
    // quotes.
    if (!colour) {
        node.Fail(fmt::format("'{}' is not a colour (a \"#RRGGBB\" needs its quotes)", node.AsText()));
    }
    value = *colour;
}

void ReadData(const DataNode& node, DataNode& value, ReadScope) {
    value = node;
}

void ReadData(const DataNode& node, Vec2& value, ReadScope) {
    value = ReadVector<Vec2>(node);
}

void ReadData(const DataNode& node, Vec3& value, ReadScope) {
    value = ReadVector<Vec3>(node);
}

void ReadData(const DataNode& node, Vec4& value, ReadScope) {
    value = ReadVector<Vec4>(node);
}

void ReadData(const DataNode& node, Quat& value, ReadScope) {
    value = FromEuler(ReadVector<Vec3>(node));
}

bool IsSpellingOf(std::string_view written, std::string_view name) {
    std::string hyphenated;
    // Unsigned, because std::isupper and std::tolower are undefined for the negative values that a
    // plain char may hold.
    for (const unsigned char letter : name) {
        // Each capital but a leading one gets its own hyphen, so UIScale becomes "u-i-scale", not
        // "ui-scale".
        if (std::isupper(letter) != 0 && !hyphenated.empty()) {
            hyphenated += '-';
        }
        hyphenated += static_cast<char>(std::tolower(letter));
    }
    return written == name || written == hyphenated;
}

} // namespace strivane
