#pragma once

#include "platform/scene/references.h"
#include "platform/scene/world.h"

namespace strivane {

/// Makes the objects of one scene, template or copy. They stay inactive until Activate; if the builder ends before
/// that, as it does on a mistake in the data, it takes them all away again.
class TreeBuilder {
public:
    explicit TreeBuilder(World& world) : _world(world) {}
    ~TreeBuilder();
    TreeBuilder(const TreeBuilder&) = delete;
    TreeBuilder& operator=(const TreeBuilder&) = delete;

    // Each of these ends with the components' OnLoaded.

    void BuildScene(std::string_view name);
    Object& BuildTemplate(std::string_view path, const Placement& placement);
    Object& BuildCopy(const Object& original, const Placement& placement);

    void Activate();

private:
    struct Unread {
        Component* component;
        DataNode fields;
    };

    Object& MakeRoot(std::string name);
    void ReadObject(const DataNode& node, Object& object);
    void ReadComponent(std::string_view key, const DataNode& fields, Object& object);
    void ReadComponentFields();
    void CopyShape(const Object& original, Object& copy, Twins& twins);
    void Place(Object& root, const Placement& placement);
    void NotifyLoaded();

    World& _world;
    std::vector<Handle<Object>> _roots;
    /// Every component, in file order.
    std::vector<Unread> _components;
};

} // namespace strivane
