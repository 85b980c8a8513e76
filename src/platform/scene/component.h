#pragma once

#include "platform/scene/object.h"
#include "platform/scene/task.h"
#include "wire/describe.h"

namespace strivane {

class Collider;
struct ComponentType;

/// A piece of behaviour on an object. A subclass overrides the hooks that it needs, names the fields that data may
/// set with STRIVANE_FIELDS, and is listed in the ComponentRegistry. Only the engine calls the hooks.
class Component : public Entity {
public:
    Object& GetObject() const { return *_object; }
    const ComponentType& Type() const { return *_type; }

    /// Its own switch; `enabled` in data.
    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Whether it is between OnEnabled and OnDisabled: switched on, on an active object.
    bool IsLive() const { return _live; }

    /// Runs the task at once, up to its first wait. It ends when the object is deactivated or destroyed (not when the
    /// component is switched off); on an inactive object it does not start.
    TaskHandle Run(Task task);
    /// A task that calls once, after a delay in game time.
    TaskHandle CallAfter(float seconds, std::function<void()> call);
    /// A task that calls after `delay` and then every `interval`, in game time and without drift.
    TaskHandle CallRepeatedly(float delay, float interval, std::function<void()> call);
    void StopAllTasks();

    // Life

    /// The fields of the whole scene, template or copy are set; runs for inactive objects too, parents first, before
    /// any other hook. The place to derive state from fields, and to throw a DataError over a missing child.
    virtual void OnLoaded() {}
    /// Once, when the object is first active, even if the component is switched off.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    /// Once, before its first OnFixedStep or OnFrame and before it is first drawn.
    virtual void OnStart() {}
    virtual void OnDisabled() {}
    /// Only after OnCreated. Handles to what is destroyed with it are still good.
    virtual void OnDestroyed() {}

    // Time. Components are called in the order in which they were made.

    virtual void OnFixedStep() {}
    virtual void OnFrame() {}

    // The application

    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}

    // The tree; also called on inactive objects and switched-off components

    /// Its object has been given another parent.
    virtual void OnParentChanged(Keep /*kept*/) {}
    /// A child of its object was added, removed, reordered, or switched on or off.
    virtual void OnChildrenChanged() {}
    /// Its object or an ancestor has moved for the first time since the object's world placement was last read. Only
    /// note the fact here; read the placement later.
    virtual void OnMoved() {}

    // Contacts, within the fixed step

    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(Collider& /*other*/) {}

    /// The animation of its object has passed an event of this name.
    virtual void OnAnimationEvent(std::string_view /*name*/) {}

private:
    friend class Object;
    friend class World;
    friend class TreeBuilder;
    friend class HookList;

    /// Calls whichever of OnCreated, OnEnabled and OnDisabled the switches now ask for.
    void FollowSwitches();

    Object* _object = nullptr;
    const ComponentType* _type = nullptr;
    std::uint64_t _serial = 0;
    bool _enabled = true;
    bool _live = false;
    bool _created = false;
    bool _started = false;
    bool _hasRunTasks = false;
};

} // namespace strivane
