/*
 * Walks a raw document recursively and builds new nodes from it; the raw one stays as it is.
 * Expand is the centre: it counts the work and sends maps, lists and scalars their own ways, and a
 * map that includes a file comes back to it through ExpandFile. Names are looked up in a chain of
 * scopes on the call stack, with the theme's constants outermost. An empty optional means that
 * `when` removed the value, which is not the same as a Null value.
 */
#include "platform/data/expander.h"

#include "platform/data/resources.h"
#include "platform/data/theme.h"

#include <fmt/core.h>

#include <algorithm>

namespace strivane {
namespace {

// A few lines of data can ask for any amount of work, and bundles are downloaded.
constexpr std::size_t kMostValues = 5'000'000;
constexpr int kDeepestNesting = 200;

bool IsDirective(std::string_view key) {
    static constexpr std::string_view kDirectives[] = {"include", "with", "override", "params", "let",
                                                       "repeat",  "each", "as",       "when"};
    return std::ranges::find(kDirectives, key) != std::end(kDirectives);
}

/// Lays `patch` over `base`: maps merge field by field, `children` are appended, anything else is replaced.
DataNode Merge(const DataNode& base, const DataNode& patch) {
    // A Null patch leaves a map's fields alone but replaces a value of another kind. Patching {w:
    // 1, h: 2} with {h: 5, x: 3} gives {w: 1, h: 5, x: 3}: old fields keep their positions, new
    // ones go to the end.
    if (!base.IsMap() || !(patch.IsMap() || patch.IsNull())) {
        return patch;
    }
    std::vector<DataNode::Entry> entries = base.AsMap();
    for (const auto& [key, value] : patch.AsMap()) {
        const auto existing = std::ranges::find(entries, key, &DataNode::Entry::first);
        if (existing == entries.end()) {
            entries.emplace_back(key, value);
        } else if (key == "children") {
            std::vector<DataNode> children = existing->second.AsList();
            children.insert(children.end(), value.AsList().begin(), value.AsList().end());
            existing->second = DataNode::List(std::move(children), value.Where());
        } else {
            existing->second = Merge(existing->second, value);
        }
    }
    return DataNode::Map(std::move(entries), patch.Where());
}

/// Merges `patch` into the descendant of `parent` at a path of names.
DataNode Override(const DataNode& parent, std::string_view path, const DataNode& patch) {
    // For `panel/title` this finds the child named `panel` and goes on inside it with `title`. A
    // path without a slash is the last step and merges.
    const std::string_view name = path.substr(0, path.find('/'));
    std::vector<DataNode::Entry> entries = parent.AsMap();
    const auto list = std::ranges::find(entries, "children", &DataNode::Entry::first);
    std::vector<DataNode> children = list != entries.end() ? list->second.AsList() : std::vector<DataNode>();
    const auto child = std::ranges::find_if(children, [&](const DataNode& candidate) {
        const DataNode* candidateName = candidate.Find("name");
        return candidateName != nullptr && candidateName->AsText() == name;
    });
    // This also catches a parent without `children`: the copied list is empty then, so past this
    // point `list` is a valid iterator.
    if (child == children.end()) {
        patch.Fail(fmt::format("there is no child '{}' to override", name));
    }
    *child = name == path ? Merge(*child, patch) : Override(*child, path.substr(name.size() + 1), patch);
    list->second = DataNode::List(std::move(children), list->second.Where());
    return DataNode::Map(std::move(entries), parent.Where());
}

} // namespace

Expander::Expander(Resources& resources, std::string_view includeFolder)
    : _resources(resources), _includeFolder(includeFolder) {
    if (!resources.Exists(theme::kFile)) {
        return;
    }
    if (const DataNode* constants = resources.RawDocument(theme::kFile).Find("constants")) {
        for (const auto& [name, value] : constants->AsMap()) {
            // Expand sees the constants defined so far, so one may use those written above it but
            // not those below.
            _constants.Define(name, Expand(value));
        }
    }
}

DataNode Expander::ExpandFile(const std::string& path, const DataNode& arguments) {
    const DataNode document = _resources.RawDocument(path);
    const DataNode* declared = document.IsMap() ? document.Find("params") : nullptr;
    const DataNode parameters = declared != nullptr ? *declared : DataNode();
    for (const auto& [name, value] : arguments.AsMap()) {
        if (parameters.Find(name) == nullptr) {
            value.Fail(fmt::format("{} has no such parameter", path));
        }
    }

    _openFiles.push_back(path);
    // The scope hangs on the constants, not on the includer's scope, so a file sees nothing of its
    // includer but the arguments. Fallbacks are worked out in order: with params {w: 10, h: $(w *
    // 2)} and the argument w: 30, h becomes 60.
    NameScope scope(&_constants);
    for (const auto& [name, fallback] : parameters.AsMap()) {
        const DataNode* given = arguments.Find(name);
        scope.Define(name, given != nullptr ? *given : ValueOf(&fallback, scope));
    }
    DataNode expanded = ValueOf(&document, scope);
    _openFiles.pop_back();
    return expanded;
}

std::optional<DataNode> Expander::Expand(const DataNode& node, const NameScope& scope) {
    // `_valuesMade` is not set back between documents, so the limit holds for the whole life of an
    // Expander. `_depth` runs on through includes.
    if (++_valuesMade > kMostValues || _depth == kDeepestNesting) {
        node.Fail("the document is too large once expanded");
    }
    if (!node.IsMap() && !node.IsList()) {
        return Substitute(node, scope);
    }
    ++_depth;
    auto expanded = node.IsMap() ? ExpandMap(node, scope) : ExpandList(node, scope);
    --_depth;
    return expanded;
}

DataNode Expander::ValueOf(const DataNode* node, const NameScope& scope) {
    return node != nullptr ? Expand(*node, scope).value_or(DataNode()) : DataNode();
}

std::optional<DataNode> Expander::ExpandMap(const DataNode& map, const NameScope& outer) {
    NameScope scope(&outer);
    // `let` comes first so that `when` can use its names. A value is expanded before its name is
    // defined, so `x: $(x + 1)` reads the outer x.
    if (const DataNode* locals = map.Find("let")) {
        for (const auto& [name, value] : locals->AsMap()) {
            scope.Define(name, ValueOf(&value, scope));
        }
    }
    if (const DataNode* condition = map.Find("when"); condition != nullptr && !IsTruthy(ValueOf(condition, scope))) {
        return std::nullopt;
    }

    std::vector<DataNode::Entry> entries;
    entries.reserve(map.AsMap().size());
    for (const auto& [key, value] : map.AsMap()) {
        if (auto expanded = IsDirective(key) ? std::nullopt : Expand(value, scope)) {
            const bool computed = key.find('$') != std::string::npos;
            entries.emplace_back(computed ? Substitute(DataNode::Scalar(key, value.Where()), scope).AsText() : key,
                                 std::move(*expanded));
        }
    }
    DataNode result = DataNode::Map(std::move(entries), map.Where());
    if (map.Find("include") != nullptr) {
        // The included file is the base, so the map's own fields win over it and the map's
        // children follow the file's.
        result = Merge(ExpandInclude(map, scope), result);
    } else if (const DataNode* arguments = map.Find("with")) {
        arguments->Fail("there is no include to take these");
    }
    // Overrides come last, so they reach children from the include as well as the map's own.
    const DataNode overrides = ValueOf(map.Find("override"), scope);
    for (const auto& [path, patch] : overrides.AsMap()) {
        result = Override(result, path, patch);
    }
    return result;
}

DataNode Expander::ExpandInclude(const DataNode& map, const NameScope& scope) {
    const DataNode& include = map.At("include");
    const std::string name = ValueOf(&include, scope).AsText();
    const std::string path = (name.starts_with('/') ? name.substr(1) : _includeFolder + "/" + name) + ".yaml";
    // `_openFiles` holds the files being expanded right now. A finished one has been popped, so
    // the same file can be included twice side by side.
    if (std::ranges::find(_openFiles, path) != _openFiles.end()) {
        include.Fail(fmt::format("{} includes itself", path));
    }
    if (!_resources.Exists(path)) {
        include.Fail(fmt::format("there is no file {}", path));
    }
    return ExpandFile(path, ValueOf(map.Find("with"), scope));
}

DataNode Expander::ExpandList(const DataNode& list, const NameScope& scope) {
    std::vector<DataNode> items;
    items.reserve(list.AsList().size());
    for (const DataNode& item : list.AsList()) {
        if (item.IsMap() && (item.Find("repeat") != nullptr || item.Find("each") != nullptr)) {
            ExpandRepeated(item, scope, items);
        } else if (auto expanded = Expand(item, scope)) {
            items.push_back(std::move(*expanded));
        }
    }
    return DataNode::List(std::move(items), list.Where());
}

void Expander::ExpandRepeated(const DataNode& item, const NameScope& outer, std::vector<DataNode>& items) {
    const DataNode* repeat = item.Find("repeat");
    const DataNode* indexName = item.Find("as");
    const DataNode each = ValueOf(item.Find("each"), outer);
    const std::vector<DataNode>& rows = each.AsList();
    if (repeat != nullptr && !rows.empty()) {
        repeat->Fail("an item has either repeat or each");
    }

    const int count = repeat != nullptr ? ValueOf(repeat, outer).AsInt() : static_cast<int>(rows.size());
    for (int i = 0; i < count; ++i) {
        NameScope scope(&outer);
        // Later definitions hide earlier ones, so a row's field called `i` or `item` wins over the
        // names defined here.
        scope.Define(indexName != nullptr ? indexName->AsText() : "i",
                     DataNode::Scalar(std::to_string(i), item.Where()));
        if (repeat == nullptr) {
            scope.Define("item", rows[i]);
        }
        if (repeat == nullptr && rows[i].IsMap()) {
            for (const auto& [name, value] : rows[i].AsMap()) {
                scope.Define(name, value);
            }
        }
        // The item still carries its `repeat` or `each`, but ExpandMap skips them as directives,
        // so this does not start over. `when` is tested in each round and can leave single ones
        // out. Such a round still counts towards kMostValues, which bounds a huge `repeat`.
        if (auto expanded = Expand(item, scope)) {
            items.push_back(std::move(*expanded));
        }
    }
}

} // namespace strivane
