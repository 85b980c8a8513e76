/*
 * Builds trees of objects from scene or template data, or as a copy of an existing tree. The whole
 * shape with its components is made first and the component fields are filled afterwards, so a
 * reference can find any object of the tree. Then the components hear OnLoaded, and the roots stay
 * dormant until Activate. `_components` carries what was made from one stage to the next, and
 * `_roots` holds the trees not yet activated.
 */
#include "platform/scene/tree_builder.h"

#include "platform/data/resources.h"
#include "platform/scene/component_registry.h"

#include <fmt/core.h>

#include <cctype>

namespace strivane {
namespace {

DataNode Without(const DataNode& map, std::string_view key) {
    std::vector<DataNode::Entry> entries = map.AsMap();
    std::erase_if(entries, [&](const DataNode::Entry& entry) { return entry.first == key; });
    return DataNode::Map(std::move(entries), map.Where());
}

} // namespace

// Frees what was never activated, for instance when an error in the data cut the building short.
// Activate empties `_roots`, so finished trees are left alone.
TreeBuilder::~TreeBuilder() {
    for (const Handle<Object> root : _roots) {
        _world.Free(*root);
    }
}

void TreeBuilder::BuildScene(std::string_view name) {
    const DataNode document = Resources::Get().Document("scenes", name);
    for (const auto& [key, value] : document.AsMap()) {
        if (key != "children") {
            value.Fail("a scene has only children");
        }
    }
    // The roots begin under one holder, so that references find their way from one to another.
    Object& holder = MakeRoot(std::string(name));
    ReadObject(document, holder);
    ReadComponentFields();

    _roots.clear();
    // Takes the roots out of the holder before it is freed, and hands each the dormancy that the
    // holder had for them all.
    for (Object* root : std::exchange(holder._children, {})) {
        root->_parent = nullptr;
        root->_dormant = true;
        _world.MutableRoots().push_back(root);
        _roots.emplace_back(root);
    }
    _world.Free(holder);
    // Comes after the holder is gone, so that in OnLoaded the components see the scene's roots
    // without a parent.
    NotifyLoaded();
}

Object& TreeBuilder::BuildTemplate(std::string_view path, const Placement& placement) {
    const DataNode document = Resources::Get().Document("templates", path);
    // "ui/menu/Button" gives "Button". Without a slash, rfind returns npos, which wraps to 0 when
    // 1 is added, so the whole path is the name. A "name" in the data replaces it.
    Object& root = MakeRoot(std::string(path.substr(path.rfind('/') + 1)));
    ReadObject(document, root);
    // Done before Place, while the root has no parent, so the objects around the later parent are
    // not yet above it.
    ReadComponentFields();
    Place(root, placement);
    return root;
}

Object& TreeBuilder::BuildCopy(const Object& original, const Placement& placement) {
    Object& root = MakeRoot(original.Name());
    Twins twins;
    CopyShape(original, root, twins);
    // Starts only when `twins` is complete, so a handle can be pointed at a twin wherever that
    // lies in the tree.
    for (const Component* from : original.GetAll<Component>(Search::All)) {
        from->Type().copy(*from, static_cast<Component&>(*twins.at(from)), twins);
    }
    Place(root, placement);
    return root;
}

void TreeBuilder::Activate() {
    std::vector<Component*> changed;
    for (const Handle<Object> root : std::exchange(_roots, {})) {
        root->_dormant = false;
        // A root below an inactive parent does not become active itself.
        root->SpreadActivity(root->_parent == nullptr || root->_parent->_active, changed);
    }
    // Only after all trees are switched, so a component that reacts here finds the others in their
    // new state.
    for (Component* component : changed) {
        component->FollowSwitches();
    }
}

Object& TreeBuilder::MakeRoot(std::string name) {
    Object& root = _world.MakeObject(std::move(name), nullptr);
    root._dormant = true;
    _roots.emplace_back(root);
    return root;
}

void TreeBuilder::ReadObject(const DataNode& node, Object& object) {
    for (const auto& [key, value] : node.AsMap()) {
        // A capital letter alone marks a component, so a misspelled class is reported as an
        // unknown component and not as an unknown field.
        if (std::isupper(static_cast<unsigned char>(key[0])) != 0 || _world.Registry().Find(key) != nullptr) {
            ReadComponent(key, value, object);
        } else if (key == "name") {
            ReadData(value, object._name);
        } else if (key == "tag") {
            ReadData(value, object._tag);
        } else if (key == "layer") {
            ReadData(value, object._layer);
        } else if (key == "active") {
            ReadData(value, object._activeSelf);
        } else if (key == "position") {
            // [3, 4] becomes (3, 4, 0).
            const bool flat = value.IsList() && value.AsList().size() == 2;
            object._position = flat ? Vec3(ReadAs<Vec2>(value), 0) : ReadAs<Vec3>(value);
        } else if (key == "rotation") {
            ReadData(value, object._rotation);
        } else if (key == "scale") {
            ReadData(value, object._scale);
        } else if (key != "children") {
            value.Fail("unknown field");
        }
    }
    // Children come last wherever they are written, so the components of an object precede those
    // of its descendants in `_components`, and hear OnLoaded in that order.
    if (const DataNode* children = node.Find("children")) {
        for (const DataNode& child : children->AsList()) {
            ReadObject(child, _world.MakeObject("Object", &object));
        }
    }
}

void TreeBuilder::ReadComponent(std::string_view key, const DataNode& fields, Object& object) {
    // A label after '#' lets one object have two components of a class.
    const ComponentType* type = _world.Registry().Find(key.substr(0, key.find('#')));
    if (type == nullptr) {
        fields.Fail("unknown component");
    }
    Component& component = object.Attach(*type);
    const DataNode* enabled = fields.Find("enabled");
    component._enabled = enabled == nullptr || enabled->AsBool();
    // "enabled" is dealt with here and taken out, so the component's own reader does not meet it.
    _components.push_back({&component, enabled != nullptr ? Without(fields, "enabled") : fields});
}

void TreeBuilder::ReadComponentFields() {
    for (const auto& [component, fields] : _components) {
        component->Type().read(fields, *component);
    }
}

void TreeBuilder::CopyShape(const Object& original, Object& copy, Twins& twins) {
    twins[&original] = &copy;
    copy._tag = original._tag;
    copy._layer = original._layer;
    copy._activeSelf = original._activeSelf;
    copy._position = original._position;
    copy._rotation = original._rotation;
    copy._scale = original._scale;
    for (const auto& component : original._components) {
        Component& twin = copy.Attach(component->Type());
        twin._enabled = component->_enabled;
        twins[component.get()] = &twin;
        // Without fields, as the values come from the original; the entry is there for
        // NotifyLoaded.
        _components.push_back({&twin, {}});
    }
    for (const Object* child : original._children) {
        CopyShape(*child, _world.MakeObject(child->_name, &copy), twins);
    }
}

void TreeBuilder::Place(Object& root, const Placement& placement) {
    // Not SetParent: the components are to hear of their first parent through OnLoaded alone.
    if (placement.parent != nullptr) {
        root.Unlink();
        root._parent = placement.parent;
        root._parent->_children.push_back(&root);
        root._parent->NotifyChildrenChanged();
    }
    NotifyLoaded();
    // After OnLoaded, so the requested placement wins over one that a component sets there.
    if (placement.position) {
        root.SetPosition(*placement.position);
    }
    if (placement.rotation) {
        root.SetRotation(*placement.rotation);
    }
    // Within a fixed step the setters have noted the placement from before. Without this, the new
    // object would be drawn gliding from there to its place.
    root.SkipInterpolation();
}

void TreeBuilder::NotifyLoaded() {
    for (const auto& [component, fields] : _components) {
        try {
            component->OnLoaded();
        } catch (const DataError& error) {
            // Reports the error at the data of the component, with the object's path added.
            fields.Fail(fmt::format("on {}: {}", component->GetObject().Path(), error.what()));
        }
    }
}

} // namespace strivane
