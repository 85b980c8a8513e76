/*
 * Runs an engine inside the test's own process, moves it on in fixed frames and gathers its log in
 * _log. The options are kept, so a restarted engine finds the same folders, and Spawn goes through
 * a template file in the content folder that the constructor adds last.
 */
#include "support/engine_fixture.h"

#include "platform/base/log.h"
#include "platform/data/resources.h"

#include <cmath>
#include <mutex>

namespace strivane::test {
namespace {

/// Any thread may log.
std::mutex logMutex;

} // namespace

std::filesystem::path TestContentFolder() {
    return STRIVANE_TEST_CONTENT;
}

EngineFixture::EngineFixture(const std::function<void(EngineOptions&)>& adjust) {
    // Redirected before the engine exists, so that the lines of its start are caught too.
    RedirectLog([this](LogLevel, std::string_view line) {
        const std::lock_guard lock(logMutex);
        _log.append(line).append("\n");
    });
    options.dataFolder = folder / "player";
    options.contentFolders = {InstalledContentFolder(), TestContentFolder(), folder / "content"};
    if (adjust) {
        adjust(options);
    }
    engine.emplace(options);
}

EngineFixture::~EngineFixture() {
    // The engine goes first, while its last lines can still reach _log.
    engine.reset();
    RedirectLog({});
    if (HasFailure()) {
        std::cerr << "The log:\n" << _log;
    }
}

void EngineFixture::RestartEngine() {
    engine.reset();
    engine.emplace(options);
}

void EngineFixture::WriteContent(std::string_view path, std::string_view text) const {
    folder.Write(fmt::format("content/{}", path), text);
}

Object& EngineFixture::Spawn(std::string_view yaml, const Placement& placement) {
    // The counter gives each spawn its own template, Spawned1 and then Spawned2, so none
    // overwrites an earlier one.
    const std::string name = fmt::format("Spawned{}", ++_spawned);
    WriteContent(fmt::format("templates/{}.yaml", name), yaml);
    return World::Instantiate(name, placement);
}

void EngineFixture::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        engine->Advance(kFrame);
    }
}

void EngineFixture::StepSeconds(double seconds) {
    // Rounded, since a quotient just under a whole number would lose a frame if cut off; 0.5
    // seconds is 30 frames.
    Step(static_cast<int>(std::lround(seconds / kFrame)));
}

bool EngineFixture::StepUntil(const std::function<bool()>& condition, double limitSeconds) {
    // The condition is asked before the first step, so one that already holds costs no frame.
    for (double waited = 0; !condition(); waited += kFrame) {
        if (waited >= limitSeconds) {
            return false;
        }
        Step();
    }
    return true;
}

bool EngineFixture::Logged(std::string_view text) const {
    const std::lock_guard lock(logMutex);
    return _log.find(text) != std::string::npos;
}

} // namespace strivane::test
