#pragma once

#include "platform/data/data_node.h"

namespace strivane {

/// The names that `$name` and `$(...)` can see at one point of a document.
class NameScope {
public:
    explicit NameScope(const NameScope* outer = nullptr) : _outer(outer) {}

    void Define(std::string name, DataNode value) { _names.emplace_back(std::move(name), std::move(value)); }
    /// The innermost, latest value of the name, or null.
    const DataNode* Find(std::string_view name) const;

private:
    const NameScope* _outer;
    std::vector<DataNode::Entry> _names;
};

/// Fills in each `$name` and `$(expression)` of a scalar. One that is the whole scalar may stand for a list or a map.
DataNode Substitute(const DataNode& scalar, const NameScope& scope);

/// False for nothing, "false", "0", and an empty text, list or map.
bool IsTruthy(const DataNode& node);

} // namespace strivane
