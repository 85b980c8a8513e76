#pragma once

#include "platform/base/service.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace strivane {

struct Bitmap;

enum class Display {
    Window,
    /// Draws, but needs no display.
    Offscreen,
    /// Draws nothing and needs no GL.
    None,
};

struct EngineOptions {
    /// Where all local state is kept.
    std::filesystem::path dataFolder;
    /// Later folders hide the files of earlier ones.
    std::vector<std::filesystem::path> contentFolders;
    /// The server's address. Empty for the one on this machine: a person's games share that of the user's data folder,
    /// and any other run has one of its own inside `dataFolder`.
    std::string server;
    Display display = Display::None;
    std::string title;
    int width = 1280;
    int height = 720;
    std::uint64_t seed = 1;
    /// Whether a person is playing: only then does sound reach a device, and a web page a browser.
    bool interactive = false;
};

/// Owns the platform's services and runs them in order, a frame at a time. Who calls it, and how fast, is up to the
/// program. The constructor throws, with one line for the player, when the game cannot run here.
class Engine : public Service<Engine> {
public:
    explicit Engine(const EngineOptions& options);
    ~Engine();

    /// Runs all of a frame but its drawing.
    void Advance(double realSeconds);
    /// Draws the frame that was run last. A frame may go undrawn without any effect on the game.
    void Draw();
    /// Draws that frame into a picture instead of showing it. Not with Display::None.
    Bitmap Screenshot();

    /// For a program that steps faster than the wall clock, before each frame: blocks while a request is in flight.
    /// Once one has taken some seconds, it blocks for `frameSeconds` only, so that time-outs still come about.
    void AwaitReplies(double frameSeconds);

    /// Tells the components that the application has gone to the background, or come back.
    void SetPaused(bool paused);
    bool IsPaused() const { return _paused; }

    /// Asks the program to end after this frame.
    static void RequestQuit() { Get()._quitRequested = true; }
    bool IsQuitRequested() const { return _quitRequested; }
    /// Runs the quit hooks and saves what they changed.
    void Quit();

private:
    struct Services;

    void Paint();

    std::unique_ptr<Services> _services;
    bool _paused = false;
    bool _quitRequested = false;
};

} // namespace strivane
