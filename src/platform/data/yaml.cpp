/*
 * Parses YAML text into a tree of DataNodes without building the library's own tree first. Lists
 * and maps that have begun but not ended wait on a stack; each finished node goes through Add,
 * which puts it into the innermost of them or makes it the result. Nodes get their file, line and
 * field as they are made, so that later refusals can name the spot.
 */
#include "platform/data/data_node.h"

#include <fmt/core.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <algorithm>
#include <map>
#include <optional>
#include <sstream>

namespace strivane {
namespace {

constexpr std::size_t kDeepestNesting = 100;

/// Builds DataNodes straight from the parser's events.
class NodeBuilder final : public YAML::EventHandler {
public:
    explicit NodeBuilder(std::string_view fileName) : _file(std::make_shared<std::string>(fileName)) {}

    const DataNode& Result() const { return _result; }

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}

    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Add(DataNode::Null(PlaceOf(mark)), anchor); }

    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor, const std::string& text) override {
        Add(DataNode::Scalar(text, PlaceOf(mark)), anchor);
    }

    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        const auto found = _anchors.find(anchor);
        // A list or map is recorded under its anchor only when it closes, so an alias to it from
        // within finds nothing here.
        if (found == _anchors.end()) {
            DataNode::Null(PlaceOf(mark)).Fail("an alias inside its own anchor");
        }
        // The node keeps the place where it was first written, not that of the alias.
        Add(found->second, YAML::NullAnchor);
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        Open(mark, anchor, false);
    }

    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        Open(mark, anchor, true);
    }

    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

private:
    struct Container {
        DataNode::Place place;
        YAML::anchor_t anchor;
        bool isMap;
        std::vector<DataNode> items;
        std::vector<DataNode::Entry> entries;
        // Set between a map's key and the end of its value, also while a list or map that forms
        // the value is still open.
        std::optional<DataNode> key;
    };

    /// A map's value is placed at its key, which is the line that a reader looks for.
    DataNode::Place PlaceOf(const YAML::Mark& mark) const {
        if (_open.empty()) {
            return {_file, mark.line + 1, ""};
        }
        const Container& parent = _open.back();
        if (parent.key) {
            return {_file, parent.key->Where().line, parent.key->AsText()};
        }
        return {_file, mark.line + 1, parent.place.field};
    }

    void Open(const YAML::Mark& mark, YAML::anchor_t anchor, bool isMap) {
        // A hundred containers may be open at once; the next one is refused before it is pushed.
        if (_open.size() == kDeepestNesting) {
            DataNode::Null(PlaceOf(mark)).Fail("nested too deeply");
        }
        _open.push_back({PlaceOf(mark), anchor, isMap});
    }

    void Close() {
        Container closed = std::move(_open.back());
        // Popped before Add, which must see the parent at the back of the stack and not the
        // container that just ended.
        _open.pop_back();
        Add(closed.isMap ? DataNode::Map(std::move(closed.entries), std::move(closed.place))
                         : DataNode::List(std::move(closed.items), std::move(closed.place)),
            closed.anchor);
    }

    void Add(const DataNode& node, YAML::anchor_t anchor) {
        if (anchor != YAML::NullAnchor) {
            _anchors[anchor] = node;
        }
        if (_open.empty()) {
            _result = node;
            return;
        }
        Container& parent = _open.back();
        // The parser sends a map as key, value, key, value, so whether a key is waiting tells what
        // this node is. For "a: 1", the node "a" is set aside, then 1 completes the entry and
        // clears the key for the next pair.
        if (!parent.isMap) {
            parent.items.push_back(node);
        } else if (!parent.key) {
            parent.key = node;
        } else {
            const std::string& key = parent.key->AsText();
            if (std::ranges::any_of(parent.entries, [&](const auto& entry) { return entry.first == key; })) {
                node.Fail("given twice");
            }
            parent.entries.emplace_back(key, node);
            // Last, since the text used above still belongs to this key.
            parent.key.reset();
        }
    }

    std::shared_ptr<const std::string> _file;
    std::vector<Container> _open;
    std::map<YAML::anchor_t, DataNode> _anchors;
    DataNode _result;
};

} // namespace

DataNode ParseYaml(const std::string& text, std::string_view fileName) {
    std::istringstream stream(text);
    NodeBuilder builder(fileName);
    try {
        // Reads the first document only; what follows a further "---" is ignored. Empty text
        // brings no node, and the result stays a default DataNode.
        YAML::Parser(stream).HandleNextDocument(builder);
    } catch (const YAML::Exception& error) {
        throw DataError(fmt::format("{}:{}: {}", fileName, error.mark.line + 1, error.msg));
    }
    return builder.Result();
}

} // namespace strivane
