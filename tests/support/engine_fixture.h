#pragma once

#include "platform/engine.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/world.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace strivane::test {

/// The folder of content that only tests use (tests/data).
std::filesystem::path TestContentFolder();

/// A real engine on a fresh data folder, stepped by the test at 60 frames a second. It sees the game's content, the
/// tests' own, and whatever the test writes. Its log is collected, and printed if the test fails.
class EngineFixture : public testing::Test {
public:
    static constexpr double kFrame = 1.0 / 60;

protected:
    /// `adjust` may change the options, to draw for instance.
    explicit EngineFixture(const std::function<void(EngineOptions&)>& adjust = {});
    ~EngineFixture() override;

    /// Ends the engine and starts another on the same data folder. Components must be registered again.
    void RestartEngine();

    template <class... Components>
    void Register() {
        World::Get().Registry().Add<Components...>();
    }

    /// Adds a content file, such as "templates/Box.yaml".
    void WriteContent(std::string_view path, std::string_view text) const;
    /// Makes the object that the YAML describes.
    Object& Spawn(std::string_view yaml, const Placement& placement = {});

    void Step(int frames = 1);
    void StepSeconds(double seconds);
    /// Steps until the condition holds; false if it does not within the limit.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, double limitSeconds = 10);

    /// Whether a line of the log so far contains the text.
    bool Logged(std::string_view text) const;

    TempDir folder;
    EngineOptions options;
    std::optional<Engine> engine;

private:
    std::string _log;
    int _spawned = 0;
};

} // namespace strivane::test
