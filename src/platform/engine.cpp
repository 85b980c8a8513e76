#include "platform/engine.h"

#include "platform/animation/animator.h"
#include "platform/audio/audio.h"
#include "platform/base/clock.h"
#include "platform/base/random.h"
#include "platform/data/resources.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/bitmap.h"
#include "platform/render/components.h"
#include "platform/render/quality.h"
#include "platform/render/renderer.h"
#include "platform/render/stage.h"
#include "platform/render/window.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/task_runner.h"
#include "platform/scene/timeline.h"
#include "platform/scene/world.h"
#include "platform/services/back_end.h"
#include "platform/services/components.h"
#include "platform/services/embedded_server.h"
#include "platform/services/multiplayer.h"
#include "platform/storage/browser.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/device.h"
#include "platform/storage/preferences.h"
#include "platform/ui/screen.h"

#include <thread>

namespace strivane {
namespace {

/// How long a request may hold up the game time of a program that does not keep to the wall clock.
constexpr std::chrono::seconds kReplyPatience{5};
/// How long a request may hold up the end of the game.
constexpr std::chrono::seconds kQuitPatience{2};

/// The resources, with their folders mounted before any other service asks for a file.
struct MountedResources : Resources {
    explicit MountedResources(const std::vector<std::filesystem::path>& folders) {
        for (const auto& folder : folders) {
            MountFolder(folder);
        }
    }
};

/// The window and what draws into it; neither exists where nothing is drawn.
struct Graphics {
    explicit Graphics(const EngineOptions& options) {
        if (options.display != Display::None) {
            window.emplace(
                Window::Options{options.title, options.width, options.height, options.display == Display::Offscreen});
            renderer.emplace();
        }
    }

    std::optional<Window> window;
    std::optional<Renderer> renderer;
};

BackEnd MakeBackEnd(const EngineOptions& options, const DataFolder& dataFolder, Http& http) {
    if (!options.server.empty()) {
        return {http, options.server};
    }
    const std::filesystem::path home = options.interactive ? DataFolder::DefaultPath() : dataFolder.Path();
    return {http, std::make_unique<EmbeddedServer>(home / ServerLock::kFolderName, options.interactive)};
}

} // namespace

/// Each service may use those above it, also while it is made and destroyed.
struct Engine::Services {
    explicit Services(const EngineOptions& options)
        : dataFolder(options.dataFolder),
          browser(options.interactive ? Browser::Mode::Launch : Browser::Mode::LogOnly),
          random(options.seed),
          graphics(options),
          resources(options.contentFolders),
          audio(options.interactive ? Audio::Output::Speaker : Audio::Output::None),
          backEnd(MakeBackEnd(options, dataFolder, http)) {}

    DataFolder dataFolder;
    Preferences preferences{dataFolder};
    Device device{dataFolder};
    Browser browser;
    Clock clock;
    Random random;
    Graphics graphics;
    MountedResources resources;
    Audio audio;
    Input input;
    Http http;
    BackEnd backEnd;
    Multiplayer multiplayer;
    TaskRunner tasks;
    TweenRunner tweens;
    Physics physics;
    AnimationRunner animations;
    ui::Screen screen;
    Quality quality;
    Stage stage;
    World world;
};

Engine::Engine(const EngineOptions& options) : _services(std::make_unique<Services>(options)) {
    Services& s = *_services;
    s.input.SetScreenSize({options.width, options.height});
    RegisterServiceComponents(s.world.Registry());
    Audio::RegisterComponents(s.world.Registry());
    RegisterRenderComponents(s.world.Registry());
    Physics::RegisterComponents(s.world.Registry());
    AnimationRunner::RegisterComponents(s.world.Registry());
    ui::Screen::RegisterComponents(s.world.Registry());
}

Engine::~Engine() {
    // Components and assets go first, while every service that they lean on is still there.
    _services->world.Clear();
    _services->resources.DropAssets();
}

void Engine::Advance(double realSeconds) {
    Services& s = *_services;
    s.clock.BeginFrame(realSeconds);
    if (s.graphics.window) {
        s.input.SetScreenSize(s.graphics.window->PixelSize());
    }
    s.input.BeginFrame();
    s.screen.HandleInput();
    s.backEnd.Poll();
    s.http.Poll();
    s.multiplayer.Poll();

    s.world.RunStartHooks();
    while (s.clock.BeginFixedStep()) {
        s.world.RunFixedStepHooks();
        s.physics.Step();
        s.clock.EndFixedStep();
    }
    s.world.RunFrameHooks();
    s.tasks.Advance();
    s.tweens.Advance();
    s.animations.Advance();
    s.multiplayer.SendState();

    s.world.DestroyDoomed();
    s.world.LoadRequestedScene();
    // What has just come to life starts now, so that nothing is ever drawn before it has set itself up.
    s.world.RunStartHooks();
    s.screen.Arrange();
    s.audio.Advance(realSeconds);
    s.preferences.Commit();
}

void Engine::Paint() {
    Services& s = *_services;
    s.animations.Pose();
    if (s.graphics.renderer) {
        s.graphics.renderer->DrawWorld();
        s.screen.Draw();
    }
}

void Engine::Draw() {
    Paint();
    if (auto& renderer = _services->graphics.renderer) {
        renderer->Present();
    }
}

Bitmap Engine::Screenshot() {
    Paint();
    return Renderer::Get().Screenshot();
}

void Engine::AwaitReplies(double frameSeconds) {
    using namespace std::chrono;
    Services& s = *_services;
    const auto frame = ceil<milliseconds>(duration<double>(frameSeconds));
    for (s.backEnd.Poll(); s.backEnd.IsWaitingForServer(); s.backEnd.Poll()) {
        std::this_thread::sleep_for(frame);
    }
    s.http.AwaitReplies(kReplyPatience, frame);
}

void Engine::SetPaused(bool paused) {
    if (std::exchange(_paused, paused) != paused) {
        _services->audio.SetPaused(paused);
        _services->world.NotifyPause(paused);
        _services->preferences.Commit();
    }
}

void Engine::Quit() {
    _services->world.NotifyQuit();
    _services->preferences.Commit();
    // A save that is on its way must not be cut off.
    _services->http.AwaitReplies(kQuitPatience);
}

} // namespace strivane
