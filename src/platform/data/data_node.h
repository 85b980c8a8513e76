#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace strivane {

/// A mistake in content. Its text names the file and, where there are any, the line and the field.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One value of a content file: nothing, a scalar, a list, or a map that keeps its order. It knows where it was
/// written, never changes, and is cheap to copy. The `As...` readers throw a DataError for a value of another kind.
class DataNode {
public:
    enum class Kind { Null, Scalar, List, Map };
    using Entry = std::pair<std::string, DataNode>;

    /// Where a value was written.
    struct Place {
        std::shared_ptr<const std::string> file;
        int line = 0;
        std::string field;
    };

    DataNode() = default;
    static DataNode Null(Place place);
    static DataNode Scalar(std::string text, Place place);
    static DataNode List(std::vector<DataNode> items, Place place);
    static DataNode Map(std::vector<Entry> entries, Place place);

    Kind GetKind() const;
    bool IsNull() const { return GetKind() == Kind::Null; }
    bool IsScalar() const { return GetKind() == Kind::Scalar; }
    bool IsList() const { return GetKind() == Kind::List; }
    bool IsMap() const { return GetKind() == Kind::Map; }

    /// Nothing reads as the empty text, the empty list and the empty map.
    const std::string& AsText() const;
    const std::vector<DataNode>& AsList() const;
    const std::vector<Entry>& AsMap() const;
    double AsNumber() const;
    int AsInt() const;
    bool AsBool() const;

    /// The map's value for the key, or null.
    const DataNode* Find(std::string_view key) const;
    /// The map's value for a key that must be there.
    const DataNode& At(std::string_view key) const;

    const Place& Where() const;
    /// Throws the DataError "file:line: field: why".
    [[noreturn]] void Fail(std::string_view why) const;

private:
    struct Body;
    explicit DataNode(std::shared_ptr<const Body> body) : _body(std::move(body)) {}
    template <class Value>
    const Value& Expect(std::string_view what) const;

    std::shared_ptr<const Body> _body;
};

/// Parses YAML as written, with nothing expanded. Throws a DataError.
DataNode ParseYaml(const std::string& text, std::string_view fileName);

} // namespace strivane
