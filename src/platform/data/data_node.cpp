/*
 * Holds content values as shared, immutable trees and reports a wrong reading together with the
 * place where the value was written. A node points to a body that pairs a variant with a place,
 * and copies share that body. The readers reach the variant through Expect, and their failures end
 * in Fail.
 */
#include "platform/data/data_node.h"

#include "wire/numbers.h"

#include <fmt/core.h>

#include <cmath>
#include <limits>
#include <variant>

namespace strivane {

struct DataNode::Body {
    /// The alternatives are in the order of Kind.
    std::variant<std::monostate, std::string, std::vector<DataNode>, std::vector<Entry>> value;
    Place place;
};

DataNode DataNode::Null(Place place) {
    return DataNode(std::make_shared<Body>(Body{{}, std::move(place)}));
}

DataNode DataNode::Scalar(std::string text, Place place) {
    return DataNode(std::make_shared<Body>(Body{std::move(text), std::move(place)}));
}

DataNode DataNode::List(std::vector<DataNode> items, Place place) {
    return DataNode(std::make_shared<Body>(Body{std::move(items), std::move(place)}));
}

DataNode DataNode::Map(std::vector<Entry> entries, Place place) {
    return DataNode(std::make_shared<Body>(Body{std::move(entries), std::move(place)}));
}

DataNode::Kind DataNode::GetKind() const {
    // A default-constructed node has no body and counts as Null. Otherwise the variant's index is
    // the kind, so a new kind needs the same position in both.
    return _body ? static_cast<Kind>(_body->value.index()) : Kind::Null;
}

template <class Value>
const Value& DataNode::Expect(std::string_view what) const {
    static const Value empty;
    if (IsNull()) {
        return empty;
    }
    const Value* value = std::get_if<Value>(&_body->value);
    if (value == nullptr) {
        Fail(fmt::format("expected {}", what));
    }
    return *value;
}

const std::string& DataNode::AsText() const {
    return Expect<std::string>("a single value");
}

const std::vector<DataNode>& DataNode::AsList() const {
    return Expect<std::vector<DataNode>>("a list");
}

const std::vector<DataNode::Entry>& DataNode::AsMap() const {
    return Expect<std::vector<Entry>>("fields");
}

double DataNode::AsNumber() const {
    const auto number = ParseDouble(AsText());
    // The bound is that of float, about 3.4e38, so `1e39` is refused though a double could hold
    // it.
    if (!number || std::abs(*number) > std::numeric_limits<float>::max()) {
        Fail(fmt::format("'{}' is not a number", AsText()));
    }
    return *number;
}

int DataNode::AsInt() const {
    const auto number = ParseInt(AsText());
    if (!number) {
        Fail(fmt::format("'{}' is not a whole number", AsText()));
    }
    return *number;
}

bool DataNode::AsBool() const {
    const std::string& text = AsText();
    if (text != "true" && text != "false") {
        Fail(fmt::format("'{}' is neither true nor false", text));
    }
    return text == "true";
}

const DataNode* DataNode::Find(std::string_view key) const {
    // The first of several equal keys wins. The result points into the shared body and stays valid
    // as long as some node holds that body.
    for (const auto& [name, value] : AsMap()) {
        if (name == key) {
            return &value;
        }
    }
    return nullptr;
}

const DataNode& DataNode::At(std::string_view key) const {
    const DataNode* value = Find(key);
    if (value == nullptr) {
        // Reported at the map's place, since the absent value has none.
        Fail(fmt::format("'{}' is missing", key));
    }
    return *value;
}

const DataNode::Place& DataNode::Where() const {
    static const Place nowhere;
    return _body ? _body->place : nowhere;
}

void DataNode::Fail(std::string_view why) const {
    const Place& place = Where();
    const std::string file = place.file ? fmt::format("{}:{}: ", *place.file, place.line) : "";
    throw DataError(fmt::format("{}{}{}{}", file, place.field, place.field.empty() ? "" : ": ", why));
}

} // namespace strivane
