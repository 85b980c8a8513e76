/*
 * Copies a parsed YAML file into a tree of values at load time, so that later reads need no
 * parser. Load builds the root, and its constructor recurses into lists and maps, noting where
 * each value stands. Overlay lays one tree over another. The typed readers check the kind or the
 * text and leave through Fail, which puts the place in front of the message.
 */
#include "server/setting.h"

#include "wire/numbers.h"

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>

namespace strivane::server {
namespace {

/// Reached only by an alias that contains itself.
constexpr int kMaxDepth = 16;

} // namespace

// The try covers the whole body, so errors from parsing and from building the tree are both
// caught. The parser counts lines from 0, hence the 1 added. What Fail throws matches none of the
// handlers and passes through unchanged.
Setting Setting::Load(const std::filesystem::path& file) try {
    return {YAML::LoadFile(file), file, "", 0};
} catch (const YAML::ParserException& error) {
    throw std::runtime_error(fmt::format("{}:{}: {}", file.string(), error.mark.line + 1, error.msg));
} catch (const YAML::BadFile&) {
    throw std::runtime_error(fmt::format("cannot read {}", file.string()));
} catch (const std::ios_base::failure&) {
    throw std::runtime_error(fmt::format("cannot read {} as a file", file.string()));
}

Setting::Setting(const YAML::Node& node, const std::string& file, std::string key, int depth)
    : _where(fmt::format("{}:{}", file, node.Mark().line + 1)), _key(std::move(key)) {
    // The root has depth 0, so depth 16 still passes and 17 throws, before an alias cycle can
    // exhaust the stack.
    if (depth > kMaxDepth) {
        Fail("is nested too deeply");
    }
    if (node.IsScalar()) {
        _kind = Kind::Text;
        _text = node.Scalar();
    } else if (node.IsSequence()) {
        _kind = Kind::List;
        for (const YAML::Node& item : node) {
            // An item takes the list's key but its own line, so a complaint about it names both.
            _children.push_back({item, file, _key, depth + 1});
        }
    } else if (node.IsMap()) {
        _kind = Kind::Map;
        for (const auto& entry : node) {
            _children.push_back({entry.second, file, entry.first.Scalar(), depth + 1});
        }
    }
}

void Setting::Overlay(const Setting& over) {
    // Only the outermost call can meet a null here, since the loop below deals with nulled entries
    // before it recurses.
    if (over._kind == Kind::Null) {
        return;
    }
    if (_kind != Kind::Map || over._kind != Kind::Map) {
        *this = over;
        return;
    }
    // With {a: {x: 1, y: 2}} here and {a: {y: 3}} laid over it, x stays 1 and y becomes 3.
    _where = over._where;
    for (const Setting& entry : over._children) {
        const auto mine = std::ranges::find(_children, entry._key, &Setting::_key);
        if (mine == _children.end()) {
            _children.push_back(entry);
        } else if (entry._kind == Kind::Null) {
            _children.erase(mine);
        } else {
            mine->Overlay(entry);
        }
    }
}

const std::string& Setting::Text() const {
    if (_kind != Kind::Text) {
        Fail("must be a text");
    }
    return _text;
}

int Setting::Number(int least) const {
    const std::optional<int> number = ParseInt(_text);
    if (!number || *number < least) {
        Fail(fmt::format("must be a whole number from {} up", least));
    }
    return *number;
}

bool Setting::Flag() const {
    if (_text != "true" && _text != "false") {
        Fail("must be true or false");
    }
    return _text == "true";
}

const std::vector<Setting>& Setting::Items() const {
    if (_kind != Kind::List) {
        Fail("must be a list");
    }
    return _children;
}

const std::vector<Setting>& Setting::Entries() const {
    if (_kind != Kind::Map) {
        Fail("must be a map");
    }
    return _children;
}

const Setting& Setting::WithKeys(std::initializer_list<std::string_view> known) const {
    for (const Setting& entry : Entries()) {
        if (std::ranges::find(known, entry._key) == known.end()) {
            entry.Fail("is not a setting");
        }
    }
    return *this;
}

// The pointer leads into this setting's own children, so a later Overlay on it can leave the
// pointer dangling.
const Setting* Setting::Find(std::string_view key) const {
    const auto found = std::ranges::find(Entries(), key, &Setting::_key);
    return found == _children.end() ? nullptr : &*found;
}

const Setting& Setting::operator[](std::string_view key) const {
    const Setting* found = Find(key);
    if (found == nullptr) {
        Fail(fmt::format("lacks {}", key));
    }
    return *found;
}

void Setting::Fail(std::string_view why) const {
    throw std::runtime_error(fmt::format("{}: {} {}", _where, _key.empty() ? "the file" : _key, why));
}

} // namespace strivane::server
