#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

namespace YAML {
class Node;
}

namespace strivane::server {

/// A value of a YAML file that knows where it was written. Asking for what it is not throws a std::runtime_error
/// that says where.
class Setting {
public:
    static Setting Load(const std::filesystem::path& file);

    /// Maps are merged key by key, a null takes its key away, and anything else replaces what was there.
    void Overlay(const Setting& over);

    const std::string& Key() const { return _key; }
    const std::string& Text() const;
    int Number(int least) const;
    bool Flag() const;
    const std::vector<Setting>& Items() const;
    /// In the order written.
    const std::vector<Setting>& Entries() const;
    /// Checks that the map has no other keys.
    const Setting& WithKeys(std::initializer_list<std::string_view> known) const;
    const Setting* Find(std::string_view key) const;
    const Setting& operator[](std::string_view key) const;

    [[noreturn]] void Fail(std::string_view why) const;

private:
    enum class Kind { Null, Text, List, Map };

    Setting(const YAML::Node& node, const std::string& file, std::string key, int depth);

    Kind _kind = Kind::Null;
    std::string _where;
    std::string _key;
    std::string _text;
    std::vector<Setting> _children;
};

} // namespace strivane::server
