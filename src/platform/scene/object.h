#pragma once

#include "platform/base/math.h"
#include "platform/scene/handle.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace strivane {

class Component;
struct ComponentType;

/// What stays as it is when an object gets another parent.
enum class Keep { WorldPlacement, LocalPlacement };

/// Whether a search also looks at inactive objects.
enum class Search { ActiveOnly, All };

/// A node of the scene tree: a name, a placement relative to its parent, children in order, and the components that
/// give it behaviour. The World makes and owns objects.
class Object final : public Entity {
public:
    ~Object() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the root down to this object, joined by "/".
    std::string Path() const;

    const std::string& Tag() const { return _tag; }
    /// The name of its collision layer; empty for the default one.
    const std::string& Layer() const { return _layer; }
    void SetLayer(std::string layer) { _layer = std::move(layer); }

    // Activity

    /// Whether it and all its ancestors are switched on.
    bool IsActive() const { return _active; }
    /// Its own switch.
    bool IsActiveSelf() const { return _activeSelf; }
    /// The hooks that this causes run within the call.
    void SetActive(bool active);

    /// Destroys it with its children at the end of the frame; until then it is whole.
    void Destroy();
    /// The same after a delay in game time, active or not.
    void Destroy(float delaySeconds);
    /// Lets it outlive scene loads. It becomes a root.
    void KeepAcrossScenes();

    // The tree

    /// Null for a root.
    Object* Parent() const { return _parent; }
    Object& Root();
    /// Walk a copy if the walk may add, move or remove children.
    const std::vector<Object*>& Children() const { return _children; }
    /// Makes it the last child of `parent`, or a root when that is null.
    void SetParent(Object* parent, Keep keep = Keep::WorldPlacement);
    int SiblingIndex() const;
    /// The index is clamped to the siblings that there are.
    void SetSiblingIndex(int index);
    /// The descendant at a path of names ("Canvas/Red/PlayerName"), active or not; or null.
    Object* Find(std::string_view path) const;
    /// Whether its path ends with these whole names.
    bool PathEndsWith(std::string_view pathEnd) const;
    /// Whether it is `ancestor` or lies below it.
    bool IsWithin(const Object& ancestor) const;

    // Placement

    const Vec3& LocalPosition() const { return _position; }
    const Quat& LocalRotation() const { return _rotation; }
    const Vec3& LocalScale() const { return _scale; }
    void SetLocalPosition(const Vec3& position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalScale(const Vec3& scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Quat Rotation() const;
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);

    /// From its own space to the world's. Cached until it or an ancestor moves.
    const Mat4& WorldMatrix() const;
    /// The matrix to draw with: a move made in the last fixed step is shown part-way, a move made in a frame at once.
    const Mat4& DrawMatrix() const;
    /// After a jump made in a fixed step: draws it at the new place at once instead of on the way there.
    void SkipInterpolation();

    // Components

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    /// Its first component that is a T (a component class or an interface), or null.
    template <class T>
    T* Get() const {
        for (const auto& component : _components) {
            if (auto* found = dynamic_cast<T*>(component.get())) {
                return found;
            }
        }
        return nullptr;
    }

    /// The same for a component that the data must provide.
    template <class T>
    T& Require() const {
        T* found = Get<T>();
        if (found == nullptr) {
            PanicOverType((Path() + " has no ").c_str(), typeid(T), "");
        }
        return *found;
    }

    /// The nearest T on it or an ancestor, or null.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found != nullptr || _parent == nullptr ? found : _parent->GetInParents<T>();
    }

    /// Every T on it and below it, in tree order. Its own count even when it is inactive.
    template <class T>
    std::vector<T*> GetAll(Search search = Search::ActiveOnly) const {
        std::vector<T*> all;
        Collect(search, all);
        return all;
    }

    /// Adds a component of a registered class, with default fields. Its hooks run within the call.
    template <class T>
    T& Add() {
        return static_cast<T&>(Add(typeid(T)));
    }

private:
    friend class World;
    friend class TreeBuilder;

    /// The value that a part of the placement had before the fixed step that last changed it.
    template <class Value>
    struct Previous {
        Value value;
        std::uint64_t step = 0;

        void Note(const Value& current);
    };

    explicit Object(std::string name);

    template <class T>
    void Collect(Search search, std::vector<T*>& all) const {
        for (const auto& component : _components) {
            if (auto* found = dynamic_cast<T*>(component.get())) {
                all.push_back(found);
            }
        }
        for (const Object* child : _children) {
            if (search == Search::All || child->_activeSelf) {
                child->Collect(search, all);
            }
        }
    }

    Component& Add(const std::type_info& type);
    /// Adds a component without running any hook.
    Component& Attach(const ComponentType& type);
    std::vector<Object*>& Siblings() const;
    void RefreshActivity();
    void SpreadActivity(bool parentActive, std::vector<Component*>& changed);
    void Unlink();
    void NotifyChildrenChanged() const;
    void MarkMoved();
    void SetWorldPlacement(const Vec3& position, const Quat& rotation, const Object* formerParent);

    std::string _name;
    std::string _tag;
    std::string _layer;
    Object* _parent = nullptr;
    std::vector<Object*> _children;
    std::vector<std::unique_ptr<Component>> _components;

    Vec3 _position;
    Quat _rotation;
    Vec3 _scale{1};
    Previous<Vec3> _previousPosition;
    Previous<Quat> _previousRotation;
    mutable Mat4 _world;
    mutable Mat4 _drawn;
    mutable std::uint64_t _drawnFrame = 0;
    mutable bool _worldStale = true;
    mutable bool _drawnBetweenSteps = false;

    bool _activeSelf = true;
    bool _active = false;
    /// Holds it inactive while it is being built or torn down.
    bool _dormant = false;
    bool _doomed = false;
    bool _keptAcrossScenes = false;
};

} // namespace strivane
