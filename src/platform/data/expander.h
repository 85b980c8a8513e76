#pragma once

#include "platform/data/expression.h"

#include <optional>

namespace strivane {

class Resources;

/// Turns a document as written into plain data by carrying out `include`, `with`, `override`, `params`, `let`,
/// `repeat`, `each`, `when` and `$`. docs/content.md describes them.
class Expander {
public:
    /// `includeFolder` is where an `include` without a leading slash is looked for.
    Expander(Resources& resources, std::string_view includeFolder);

    DataNode ExpandFile(const std::string& path) { return ExpandFile(path, {}); }
    /// Expands a value that sees only the theme's constants.
    DataNode Expand(const DataNode& node) { return Expand(node, _constants).value_or(DataNode()); }

private:
    DataNode ExpandFile(const std::string& path, const DataNode& arguments);
    /// Nothing for a map whose `when` does not hold.
    std::optional<DataNode> Expand(const DataNode& node, const NameScope& scope);
    std::optional<DataNode> ExpandMap(const DataNode& map, const NameScope& outer);
    DataNode ExpandList(const DataNode& list, const NameScope& scope);
    void ExpandRepeated(const DataNode& item, const NameScope& outer, std::vector<DataNode>& items);
    DataNode ExpandInclude(const DataNode& map, const NameScope& scope);
    DataNode ValueOf(const DataNode* node, const NameScope& scope);

    Resources& _resources;
    std::string _includeFolder;
    NameScope _constants;
    std::vector<std::string> _openFiles;
    std::size_t _valuesMade = 0;
    int _depth = 0;
};

} // namespace strivane
