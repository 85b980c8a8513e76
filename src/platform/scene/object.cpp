/*
 * Keeps the scene tree consistent while hooks run. Parent and child lists are changed together,
 * with roots listed in the World, and Siblings hides that difference. Activity is spread down a
 * subtree first and the affected components follow afterwards. Destruction is only requested here
 * and carried out by the World.
 */
#include "platform/scene/object.h"

#include "platform/base/log.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/world.h"

#include <algorithm>

namespace strivane {

Object::Object(std::string name) : _name(std::move(name)) {}

Object::~Object() = default;

std::string Object::Path() const {
    return _parent != nullptr ? _parent->Path() + "/" + _name : _name;
}

bool Object::PathEndsWith(std::string_view pathEnd) const {
    if (!pathEnd.ends_with(_name)) {
        return false;
    }
    // Matches from the last name upwards: for "Red/PlayerName" this leaves "Red/", and the parent
    // is asked about "Red". A remainder without a slash means that only part of a name matched, so
    // "ed/PlayerName" and "Name" both fail on Red/PlayerName.
    pathEnd.remove_suffix(_name.size());
    return pathEnd.empty() || (pathEnd.ends_with('/') && _parent != nullptr &&
                               _parent->PathEndsWith(pathEnd.substr(0, pathEnd.size() - 1)));
}

void Object::SetActive(bool active) {
    if (active == _activeSelf) {
        return;
    }
    _activeSelf = active;
    if (_parent != nullptr) {
        // Runs before the activity is spread, so OnChildrenChanged sees the child's new
        // IsActiveSelf but still its old IsActive.
        _parent->NotifyChildrenChanged();
    }
    RefreshActivity();
}

void Object::RefreshActivity() {
    // The whole subtree changes before any hook runs, so that no hook sees it half switched.
    std::vector<Component*> changed;
    SpreadActivity(_parent == nullptr || _parent->_active, changed);
    for (Component* component : changed) {
        component->FollowSwitches();
    }
}

void Object::SpreadActivity(bool parentActive, std::vector<Component*>& changed) {
    const bool active = parentActive && _activeSelf && !_dormant;
    // Descendants depend on what is above only through the parent's _active, so where that stays
    // the same the walk can end.
    if (active == _active) {
        return;
    }
    _active = active;
    for (const auto& component : _components) {
        // Tasks end here, before any component in the subtree gets its OnDisabled.
        component->StopAllTasks();
        changed.push_back(component.get());
    }
    for (Object* child : _children) {
        child->SpreadActivity(active, changed);
    }
}

void Object::Destroy() {
    _doomed = true;
    World::Get().Doom(*this, Clock::Now());
}

void Object::Destroy(float delaySeconds) {
    // Unlike the immediate form, this does not set _doomed at the time of the call.
    World::Get().Doom(*this, Clock::Now() + delaySeconds);
}

void Object::KeepAcrossScenes() {
    _keptAcrossScenes = true;
    SetParent(nullptr);
}

Object& Object::Root() {
    return _parent != nullptr ? _parent->Root() : *this;
}

void Object::SetParent(Object* parent, Keep keep) {
    if (parent == _parent) {
        return;
    }
    // Also catches the object itself as parent. A loop would make the walks up the tree, such as
    // Path and Root, recurse without end.
    if (parent != nullptr && parent->IsWithin(*this)) {
        Panic(fmt::format("{} cannot be put below itself", Path()));
    }
    // Read while the old parent is still linked, because the world placement is worked out through
    // the ancestors.
    const Vec3 position = Position();
    const Quat rotation = Rotation();

    // Siblings goes by _parent, so the object must leave the old list before _parent changes and
    // join the new one after.
    Unlink();
    const Object* formerParent = std::exchange(_parent, parent);
    Siblings().push_back(this);
    MarkMoved();
    if (keep == Keep::WorldPlacement) {
        SetWorldPlacement(position, rotation, formerParent);
    }
    SkipInterpolation();

    for (const auto& component : _components) {
        component->OnParentChanged(keep);
    }
    if (_parent != nullptr) {
        _parent->NotifyChildrenChanged();
    }
    // Comes last, so that hooks caused by the new parent's activity find the tree and the
    // placement settled.
    RefreshActivity();
}

void Object::Unlink() {
    std::erase(Siblings(), this);
    if (_parent != nullptr) {
        _parent->NotifyChildrenChanged();
    }
}

void Object::NotifyChildrenChanged() const {
    for (const auto& component : _components) {
        component->OnChildrenChanged();
    }
}

std::vector<Object*>& Object::Siblings() const {
    return _parent != nullptr ? _parent->_children : World::Get().MutableRoots();
}

int Object::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void Object::SetSiblingIndex(int index) {
    std::vector<Object*>& siblings = Siblings();
    std::erase(siblings, this);
    // The index counts without the object itself: moving A to 2 in A, B, C first leaves B, C and
    // then inserts at the end, giving B, C, A.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
    if (_parent != nullptr) {
        _parent->NotifyChildrenChanged();
    }
}

Object* Object::Find(std::string_view path) const {
    const std::string_view name = path.substr(0, path.find('/'));
    // The first child of that name is taken; if the rest of the path is not below it, a later
    // sibling with the same name is not tried.
    const auto child = std::ranges::find(_children, name, &Object::_name);
    if (child == _children.end()) {
        return nullptr;
    }
    // They are equal only when no slash is left. "Canvas/Red" gives the name "Canvas" and passes
    // on "Red".
    return name == path ? *child : (*child)->Find(path.substr(name.size() + 1));
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (_parent != nullptr && _parent->IsWithin(ancestor));
}

Component& Object::Add(const std::type_info& type) {
    Component& component = Attach(World::Get().Registry().Of(type));
    // The object is already set by Attach, so OnLoaded may use GetObject. FollowSwitches comes
    // after it because OnLoaded must precede every other hook.
    component.OnLoaded();
    component.FollowSwitches();
    return component;
}

Component& Object::Attach(const ComponentType& type) {
    Component& component = *_components.emplace_back(type.make());
    // Set only after make has returned, so a component's constructor cannot use its object yet.
    component._object = this;
    component._type = &type;
    // HookList sorts by this number to call components in the order of their making.
    component._serial = World::Get().NextSerial();
    return component;
}

} // namespace strivane
