#pragma once

#include "platform/data/data_node.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"

#include <optional>

namespace strivane {

class ComponentRegistry;

/// Where a new object goes. What is left out stays as its template or original has it, relative to the parent.
struct Placement {
    Object* parent = nullptr;
    /// In the world.
    std::optional<Vec3> position;
    std::optional<Quat> rotation;
};

/// A field that names a template. Content that names a missing one does not load.
struct TemplatePath {
    std::string path;

    static TemplatePath FromData(const DataNode& node);
};

/// Owns all objects, loads scenes and templates, and calls the components' hooks.
class World : public Service<World> {
public:
    World();
    ~World();

    ComponentRegistry& Registry();

    // Making objects. The new objects' OnCreated and OnEnabled run within the call, after they are placed.

    static Object& Create(std::string name, Object* parent = nullptr);
    /// Makes the objects of "templates/<path>.yaml". Throws a DataError, having made nothing.
    static Object& Instantiate(std::string_view path, const Placement& placement = {});
    static bool HasTemplate(std::string_view path);
    /// Copies the object with its children and the current values of their described fields. References into the
    /// original point into the copy; listeners, tasks and tweens are not copied.
    static Object& Copy(const Object& original, const Placement& placement = {});

    // Finding objects. These walk the tree: keep a handle to what they find.

    static const std::vector<Object*>& Roots();
    /// The first active object whose path ends with this one, or null.
    static Object* Find(std::string_view pathEnd);
    static std::vector<Object*> FindTagged(std::string_view tag);

    // Scenes

    /// Replaces all objects that are not kept across scenes by those of "scenes/<name>.yaml", at the end of the frame.
    /// The last request of a frame wins. A scene that fails to load is reported, and the current one stays.
    static void LoadScene(std::string name);
    static bool HasScene(std::string_view name);
    /// Empty before the first scene.
    static const std::string& SceneName();

    /// Raised with the scene's name after its objects' OnCreated and OnEnabled, before their OnStart.
    Event<const std::string&> sceneLoaded;
    /// Raised with the error, which is also logged.
    Event<const std::string&> sceneFailed;

    /// Reads a scene or template as loading would, but activates and keeps nothing. Throws a DataError.
    void CheckScene(std::string_view name);
    void CheckTemplate(std::string_view path);

    // The phases of a frame, for the engine

    void RunStartHooks();
    void RunFixedStepHooks();
    void RunFrameHooks();
    void DestroyDoomed();
    void LoadRequestedScene();
    void NotifyPause(bool paused);
    void NotifyQuit();
    /// Destroys every object, at once.
    void Clear();

private:
    friend class Object;
    friend class Component;
    friend class TreeBuilder;
    struct State;

    /// A new last child or root, not yet active.
    Object& MakeObject(std::string name, Object* parent);
    void DestroyNow(const std::vector<Handle<Object>>& objects);
    void Free(Object& object);
    void Doom(Object& object, double when);
    std::uint64_t NextSerial();
    void Enlist(Component& component);
    std::vector<Object*>& MutableRoots();

    std::unique_ptr<State> _state;
};

} // namespace strivane
