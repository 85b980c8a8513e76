/*
 * Gives the scene tests a component whose life can be read as a list of lines such as "a start",
 * and a fixture that registers it. Hooks() hands over the lines and empties the journal, so each
 * check sees just what happened since the one before.
 */
#pragma once

#include "support/engine_fixture.h"

#include <gmock/gmock.h>

namespace strivane::test {

/// Writes each of its hooks into a shared journal, and lets a test act from within them.
class Probe : public Component {
public:
    // Static, so entries outlive the probes that wrote them, "destroyed" included.
    static inline std::vector<std::string> journal;

    int number = 0;
    Handle<Object> target;
    std::vector<Handle<Probe>> others;
    TemplatePath spawns;
    STRIVANE_FIELDS(Probe, number, target, others, spawns)

    std::function<void(std::string_view hook)> onHook;

private:
    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnStart() override { Note("start"); }
    void OnFixedStep() override { Note("step"); }
    void OnFrame() override { Note("frame"); }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override { Note("destroyed"); }

    void Note(const std::string& hook) {
        journal.push_back(GetObject().Name() + " " + hook);
        // The entry is written before the callback acts, so hooks it sets off are journalled after
        // this one.
        if (onHook) {
            onHook(hook);
        }
    }
};

class ProbeFixture : public EngineFixture {
protected:
    ProbeFixture() {
        // Templates can name Probe once it is registered, so this precedes every spawn.
        Register<Probe>();
        Probe::journal.clear();
    }

    Probe& SpawnProbe(const std::string& name = "a") {
        return Spawn("{name: " + name + ", Probe: {}}").Require<Probe>();
    }

    /// The hooks since the last call.
    static std::vector<std::string> Hooks() { return std::exchange(Probe::journal, {}); }
};

} // namespace strivane::test
