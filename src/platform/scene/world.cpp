/*
 * Keeps all objects in one table, with the roots listed in tree order, and drives them through the
 * phases of a frame. New objects come from MakeObject, directly or through a TreeBuilder, and
 * become active in a separate step. Components that come to life are enlisted for the hooks they
 * have, and start hooks run ahead of the fixed-step and frame hooks. Destruction and scene changes
 * are only recorded when asked for; DestroyDoomed and LoadRequestedScene carry them out, both
 * through DestroyNow.
 */
#include "platform/scene/world.h"

#include "platform/base/log.h"
#include "platform/data/resources.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/hook_list.h"
#include "platform/scene/task_runner.h"
#include "platform/scene/tree_builder.h"

namespace strivane {
namespace {

/// Calls `visit` on the active objects in tree order, until it returns true.
template <class Visitor>
bool VisitActive(const std::vector<Object*>& objects, const Visitor& visit) {
    // An inactive object is skipped with its whole subtree. Parents come before their children,
    // and a true result ends the walk at every level.
    for (Object* object : objects) {
        if (object->IsActive() && (visit(*object) || VisitActive(object->Children(), visit))) {
            return true;
        }
    }
    return false;
}

// Gathers the list before any hook runs, so that a hook which adds or moves objects does not
// disturb the walk.
std::vector<Component*> LiveComponents() {
    std::vector<Component*> live;
    VisitActive(World::Roots(), [&](const Object& object) {
        for (const auto& component : object.Components()) {
            if (component->IsLive()) {
                live.push_back(component.get());
            }
        }
        return false;
    });
    return live;
}

} // namespace

struct World::State {
    // An object to be destroyed once the clock reaches `due`. It is held by handle, since it may
    // go earlier with its parent.
    struct Sentence {
        Handle<Object> object;
        double due;
    };

    ComponentRegistry registry;
    /// By the index of their ids.
    std::vector<std::unique_ptr<Object>> objects;
    std::vector<Object*> roots;
    std::vector<Sentence> doomed;
    // Handles, because a component may be destroyed before its start hook is due. One may be
    // listed twice.
    std::vector<Handle<Component>> unstarted;
    HookList fixedStepHooks;
    HookList frameHooks;
    std::uint64_t componentsMade = 0;
    std::string sceneName;
    std::optional<std::string> requestedScene;
};

// An empty text is accepted and means no template; only a name without a template fails.
TemplatePath TemplatePath::FromData(const DataNode& node) {
    if (!node.AsText().empty() && !World::HasTemplate(node.AsText())) {
        node.Fail(fmt::format("there is no template '{}'", node.AsText()));
    }
    return {node.AsText()};
}

World::World() : _state(std::make_unique<State>()) {}

World::~World() {
    Clear();
}

ComponentRegistry& World::Registry() {
    return _state->registry;
}

Object& World::Create(std::string name, Object* parent) {
    Object& object = Get().MakeObject(std::move(name), parent);
    // MakeObject leaves the object inactive, so it is activated here, before the parent hears of
    // its new child.
    object.RefreshActivity();
    if (parent != nullptr) {
        parent->NotifyChildrenChanged();
    }
    return object;
}

Object& World::Instantiate(std::string_view path, const Placement& placement) {
    TreeBuilder builder(Get());
    Object& root = builder.BuildTemplate(path, placement);
    builder.Activate();
    return root;
}

bool World::HasTemplate(std::string_view path) {
    return Resources::Get().Exists(fmt::format("templates/{}.yaml", path));
}

Object& World::Copy(const Object& original, const Placement& placement) {
    TreeBuilder builder(Get());
    Object& root = builder.BuildCopy(original, placement);
    builder.Activate();
    return root;
}

const std::vector<Object*>& World::Roots() {
    return Get()._state->roots;
}

Object* World::Find(std::string_view pathEnd) {
    Object* found = nullptr;
    VisitActive(Roots(), [&](Object& object) {
        found = object.PathEndsWith(pathEnd) ? &object : nullptr;
        return found != nullptr;
    });
    return found;
}

std::vector<Object*> World::FindTagged(std::string_view tag) {
    std::vector<Object*> found;
    VisitActive(Roots(), [&](Object& object) {
        if (object.Tag() == tag) {
            found.push_back(&object);
        }
        return false;
    });
    return found;
}

void World::LoadScene(std::string name) {
    Get()._state->requestedScene = std::move(name);
}

bool World::HasScene(std::string_view name) {
    return Resources::Get().Exists(fmt::format("scenes/{}.yaml", name));
}

const std::string& World::SceneName() {
    return Get()._state->sceneName;
}

// The builder is a temporary that ends without Activate, and so takes away all that it made. A
// mistake in the data leaves as an exception.
void World::CheckScene(std::string_view name) {
    TreeBuilder(*this).BuildScene(name);
}

void World::CheckTemplate(std::string_view path) {
    TreeBuilder(*this).BuildTemplate(path, {});
}

void World::RunStartHooks() {
    // By index, because a start hook may bring more components to life.
    for (std::size_t i = 0; i < _state->unstarted.size(); ++i) {
        Component* component = _state->unstarted[i].Get();
        // The mark is set before the call, so a component that was enlisted twice starts once. One
        // that is not live now is left unmarked, and Enlist can queue it again.
        if (component != nullptr && component->_live && !std::exchange(component->_started, true)) {
            component->OnStart();
        }
    }
    _state->unstarted.clear();
}

void World::RunFixedStepHooks() {
    RunStartHooks();
    _state->fixedStepHooks.Run(&Component::OnFixedStep);
}

void World::RunFrameHooks() {
    RunStartHooks();
    _state->frameHooks.Run(&Component::OnFrame);
}

void World::DestroyDoomed() {
    // Again and again, because the hooks of the dying may doom others.
    for (;;) {
        std::vector<Handle<Object>> due;
        // The entries leave the list before any hook runs, because a hook may doom further objects
        // and so change the list. Entries whose object is already gone are dropped too.
        std::erase_if(_state->doomed, [&](const State::Sentence& sentence) {
            const bool isDue = sentence.due <= Clock::Now() + kTimeTolerance;
            if (isDue) {
                due.push_back(sentence.object);
            }
            return isDue || !sentence.object;
        });
        if (due.empty()) {
            return;
        }
        DestroyNow(due);
    }
}

void World::LoadRequestedScene() {
    if (!_state->requestedScene) {
        return;
    }
    // Emptied first, so that a failed scene is not tried again, and a request made by a hook
    // during the change stays for the next call.
    const std::string name = *std::exchange(_state->requestedScene, std::nullopt);
    std::vector<Handle<Object>> leaving;
    // Collected before the build, because the builder adds its new roots to the same list and they
    // would be destroyed with the old ones.
    for (Object* root : _state->roots) {
        if (!root->_keptAcrossScenes) {
            leaving.emplace_back(root);
        }
    }

    // Built before the old scene goes, so that a mistake in the data leaves the player where they were.
    TreeBuilder builder(*this);
    try {
        builder.BuildScene(name);
    } catch (const DataError& error) {
        LogError("{}", error.what());
        sceneFailed.Raise(error.what());
        return;
    }
    // The old objects' OnDestroyed runs before the new ones' OnCreated, and the name is set in
    // between, so the new hooks already see the new scene's name.
    DestroyNow(leaving);
    _state->sceneName = name;
    builder.Activate();
    sceneLoaded.Raise(name);
}

void World::NotifyPause(bool paused) {
    for (Component* component : LiveComponents()) {
        component->OnPause(paused);
    }
}

void World::NotifyQuit() {
    for (Component* component : LiveComponents()) {
        component->OnQuit();
    }
}

void World::Clear() {
    // Repeated, because a hook of the dying may create new roots. The list is copied into handles,
    // as Free changes the roots while DestroyNow walks.
    while (!_state->roots.empty()) {
        DestroyNow({_state->roots.begin(), _state->roots.end()});
    }
}

Object& World::MakeObject(std::string name, Object* parent) {
    std::unique_ptr<Object> made(new Object(std::move(name)));
    Object& object = *made;
    const std::size_t index = object.Id().index;
    // The table grows to fit the index and never shrinks here: with 4 slots, index 6 makes it 7,
    // and index 2 leaves it at 4.
    _state->objects.resize(std::max(_state->objects.size(), index + 1));
    _state->objects[index] = std::move(made);
    object._parent = parent;
    object.Siblings().push_back(&object);
    return object;
}

// Copes with repeated and nested entries. If a parent and its child are both listed, the child's
// components are gathered twice but told once, and its handle is empty by the time its turn to be
// freed comes.
void World::DestroyNow(const std::vector<Handle<Object>>& objects) {
    // Each step is taken for all before the next, so that no hook meets a half-destroyed neighbour.
    std::vector<Component*> dying;
    for (const Handle<Object> object : objects) {
        if (object) {
            object->_dormant = true;
            object->RefreshActivity();
            const std::vector<Component*> components = object->GetAll<Component>(Search::All);
            dying.insert(dying.end(), components.begin(), components.end());
        }
    }
    for (Component* component : dying) {
        // Clearing the mark limits OnDestroyed to one call, and to components that still have it
        // set.
        if (std::exchange(component->_created, false)) {
            component->OnDestroyed();
        }
    }
    // Comes after the last hook, which could still start tasks, and before any object is freed.
    TaskRunner::Get().Sweep();
    for (const Handle<Object> object : objects) {
        if (object) {
            Free(*object);
        }
    }
}

// Frees components and children from last to first. Each component is taken out of the list before
// it is deleted, so its destructor does not find itself there.
void World::Free(Object& object) {
    while (!object._components.empty()) {
        const std::unique_ptr<Component> last = std::move(object._components.back());
        object._components.pop_back();
    }
    // This ends only because the inner Free unlinks the child from this list.
    while (!object._children.empty()) {
        Free(*object._children.back());
    }
    object.Unlink();
    // Deletes the object itself, so it has to come last; the reference is invalid afterwards.
    _state->objects[object.Id().index].reset();
}

void World::Doom(Object& object, double when) {
    _state->doomed.push_back({object, when});
}

std::uint64_t World::NextSerial() {
    return ++_state->componentsMade;
}

// A component that has already started goes back to its step and frame hooks without a second
// OnStart.
void World::Enlist(Component& component) {
    if (!component._started) {
        _state->unstarted.emplace_back(component);
    }
    if (component.Type().hasFixedStepHook) {
        _state->fixedStepHooks.Add(component);
    }
    if (component.Type().hasFrameHook) {
        _state->frameHooks.Add(component);
    }
}

std::vector<Object*>& World::MutableRoots() {
    return _state->roots;
}

} // namespace strivane
