#pragma once

#include "platform/base/service.h"

#include <glm/vec2.hpp>

#include <chrono>
#include <memory>
#include <string>

struct SDL_Window;

namespace strivane {

struct Bitmap;
class Presenter;

/// The window and its OpenGL ES 3 context, whose default framebuffer has depth and stencil. `Window::Exists()` tells
/// whether there is any GL at all.
class Window : public Service<Window> {
public:
    struct Options {
        std::string title;
        /// In the desktop's units, which on a dense display are larger than pixels.
        int width = 1280;
        int height = 720;
        /// Draws, but needs no display and shows nothing.
        bool offscreen = false;
    };

    /// Throws, with one line for the player, when there is no display or no OpenGL ES 3.
    explicit Window(const Options& options);
    ~Window();

    glm::ivec2 PixelSize() const;
    /// Whether the processor does the drawing, for want of a GPU.
    bool IsSoftware() const { return _software; }

    void SetIcon(const Bitmap& icon);
    void SetVerticalSync(bool on);
    /// The rate that Present holds where vertical sync does not; 0 for no limit.
    void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }

    /// The window's framebuffer, once it may be drawn into: for a software GL in a real window a thread of the window's
    /// own shows each frame, and the next may only be drawn into the window once that has copied it.
    unsigned Framebuffer() const;
    /// Shows what was drawn and waits for the next frame's time. For a software GL in a real window the thread shows it
    /// while the next frame is drawn: this waits only until the frame before has been shown and its time has come.
    /// Offscreen it only waits until the drawing is done.
    void Present();
    /// When the frame shown last had been shown and its time had come. Not offscreen.
    std::chrono::steady_clock::time_point LastTurnEnded() const;

private:
    using WallClock = std::chrono::steady_clock;

    /// Holds SDL's video system open.
    struct Video {
        explicit Video(bool offscreen);
        ~Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };

    int FrameRateLimit() const;
    void StartPresenter();

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    std::unique_ptr<void, void (*)(void*)> _presenterContext;
    std::unique_ptr<Presenter> _presenter;
    bool _offscreen;
    bool _software = false;
    bool _synchronised = false;
    int _targetFrameRate = 60;
    WallClock::time_point _frameDue;
    WallClock::time_point _turnEnded = WallClock::now();
};

} // namespace strivane
