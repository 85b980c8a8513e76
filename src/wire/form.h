#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace strivane {

/// The fields of an HTML form post, in the order in which they were added.
class Form {
public:
    using Field = std::pair<std::string, std::string>;

    Form() = default;
    Form(std::initializer_list<Field> fields) : _fields(fields) {}

    /// Reads URL-encoded pairs. Nothing when an escape is broken.
    static std::optional<Form> Decode(std::string_view body);
    std::string Encode() const;

    void AddField(std::string name, std::string value) { _fields.emplace_back(std::move(name), std::move(value)); }
    /// The first field of that name; empty when there is none.
    std::string Value(std::string_view name) const;

private:
    std::vector<Field> _fields;
};

} // namespace strivane
