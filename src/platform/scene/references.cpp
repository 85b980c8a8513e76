/*
 * Finds the object that a text in the data refers to, working outwards from the object on which it
 * is written. The tree below that object is searched first, then the tree of each ancestor in
 * turn, and the first tree with a match decides. Two matches at the same depth are reported as
 * ambiguous.
 */
#include "platform/scene/references.h"

#include <fmt/core.h>

namespace strivane {
namespace {

/// The suitable matches that lie least deep in the tree of `top`, leaving out a branch that was searched before.
std::vector<Object*> ShallowestMatches(Object& top, const Object* searched, std::string_view pathEnd,
                                       bool (*suits)(const Object&)) {
    std::vector<Object*> matches;
    // A level is always finished, so that rivals at the same depth are found, but deeper matches
    // are never looked at.
    for (std::vector<Object*> level{&top}; matches.empty() && !level.empty();) {
        std::vector<Object*> below;
        for (Object* object : level) {
            if (object == searched) {
                continue;
            }
            if (object->PathEndsWith(pathEnd) && suits(*object)) {
                matches.push_back(object);
            }
            below.insert(below.end(), object->Children().begin(), object->Children().end());
        }
        level = std::move(below);
    }
    return matches;
}

} // namespace

Object& ResolveReference(const DataNode& node, ReadScope scope, bool (*suits)(const Object&)) {
    const std::string& text = node.AsText();
    if (scope != nullptr && (text == "." || text == "..")) {
        Object* object = text == "." ? scope : scope->Parent();
        if (object != nullptr && suits(*object)) {
            return *object;
        }
    }
    const Object* searched = nullptr;
    // From C in A/B/C this searches C, then B without C, then A without B. A null scope goes
    // straight to the failure.
    for (Object* top = scope; top != nullptr; searched = std::exchange(top, top->Parent())) {
        const std::vector<Object*> matches = ShallowestMatches(*top, searched, text, suits);
        if (matches.size() > 1) {
            node.Fail(fmt::format("'{}' may mean {} or {}", text, matches[0]->Path(), matches[1]->Path()));
        }
        if (!matches.empty()) {
            return *matches.front();
        }
    }
    node.Fail(fmt::format("there is no object '{}' of the kind that this field needs", text));
}

} // namespace strivane
