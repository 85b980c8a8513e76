/*
 * Opens an SDL window, shown or offscreen, with an OpenGL ES 3 context, and brings finished frames
 * to the display at a limited rate. The video subsystem, the window and the context are made in
 * turn, as each needs the one before. With a software GL on a display, a presenter with a context
 * of its own shows the frames, if it works; otherwise `Present` swaps and waits itself.
 */
#include "platform/render/window.h"

#include "platform/render/bitmap.h"
#include "platform/render/presenter.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <thread>
#include <vector>

namespace strivane {
namespace {

constexpr int kLeastWidth = 640;
constexpr int kLeastHeight = 360;

[[noreturn]] void FailWithSdlError(const std::string& what) {
    throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

bool IsSoftwareRenderer(std::string_view name) {
    return std::ranges::any_of(std::initializer_list<std::string_view>{"llvmpipe", "softpipe", "Software"},
                               [&](std::string_view mark) { return name.find(mark) != std::string_view::npos; });
}

/// GL drivers keep memory and thread-local state that they do not free when they are unloaded with the last window.
void KeepDriverLoaded() {
    // The names are copied, and opened only after the walk, so that the loader's list is not used
    // while it is being walked.
    std::vector<std::string> libraries;
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void* names) {
            static_cast<std::vector<std::string>*>(names)->emplace_back(library->dlpi_name);
            return 0;
        },
        &libraries);
    for (const std::string& library : libraries) {
        // `RTLD_NOLOAD` loads nothing new; it only puts the lasting `RTLD_NODELETE` mark on what
        // is already there.
        dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

SDL_Window* OpenWindow(const Window::Options& options) {
    // SDL reads these when it makes the window and the context, so they must be set first. A
    // failure returns null, which the constructor notices by the lack of a context.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    return SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                            options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

} // namespace

Window::Video::Video(bool offscreen) {
    if (offscreen) {
        // The hint must be set before SDL starts its video. This priority also beats the
        // environment variable, which the plain hint for X11 below does not.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        // Clears what an earlier offscreen window in this process may have set.
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        if (SDL_getenv("WAYLAND_DISPLAY") == nullptr) {
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
        }
    }
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (offscreen && !started) {
        FailWithSdlError("cannot draw offscreen");
    }
    // Without a display SDL falls back to a driver that shows nothing, and the game would run unseen.
    const std::string_view driver = started ? SDL_GetCurrentVideoDriver() : "dummy";
    if (!offscreen && (driver == "offscreen" || driver == "dummy")) {
        // The destructor does not run for a constructor that throws, so this has to be undone
        // here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("there is no display to open a window on");
    }
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const Options& options)
    : _video(options.offscreen),
      _window(OpenWindow(options), SDL_DestroyWindow),
      _context(_window ? SDL_GL_CreateContext(_window.get()) : nullptr, SDL_GL_DeleteContext),
      _presenterContext(nullptr, SDL_GL_DeleteContext),
      _offscreen(options.offscreen) {
    // A missing window leaves the context null too, so one check covers both.
    if (!_context) {
        FailWithSdlError("cannot open a window with OpenGL ES 3");
    }
    KeepDriverLoaded();
    // Needs the current context, and must come before `SetVerticalSync`, which reads the result.
    _software = IsSoftwareRenderer(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    if (!_offscreen) {
        SDL_SetWindowMinimumSize(_window.get(), kLeastWidth, kLeastHeight);
        SetVerticalSync(true);
        if (_software) {
            StartPresenter();
        }
    }
}

// Here `Presenter` is a complete type, which destroying it through its pointer requires.
Window::~Window() = default;

void Window::StartPresenter() {
    // The new context shares with whichever is current, so the game's must be. The attribute is
    // reset so that later contexts stand alone.
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
    _presenterContext.reset(SDL_GL_CreateContext(_window.get()));
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
    // Making a context makes it current, and a failure may have left none current where SDL thinks the game's is.
    SDL_GL_MakeCurrent(_window.get(), nullptr);
    if (SDL_GL_MakeCurrent(_window.get(), _context.get()) != 0) {
        FailWithSdlError("cannot draw into the window");
    }
    // Without one the game shows its frames itself.
    if (_presenterContext) {
        _presenter = std::make_unique<Presenter>(_window.get(), _presenterContext.get());
        if (!_presenter->Works()) {
            // The presenter goes before the context that it was given.
            _presenter.reset();
            _presenterContext.reset();
        }
    }
}

// In pixels, which on a dense display are more than the window's units. Never below 1, so that
// callers can divide by it for an aspect ratio.
glm::ivec2 Window::PixelSize() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(_window.get(), &width, &height);
    return {std::max(width, 1), std::max(height, 1)};
}

void Window::SetIcon(const Bitmap& icon) {
    // The surface only borrows the bitmap's pixels, in rows without padding. SDL keeps its own
    // copy of the icon, so the surface can be freed at once.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(icon.pixels.data()), icon.width,
                                                              icon.height, Bitmap::kChannels * 8,
                                                              icon.width * Bitmap::kChannels, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(_window.get(), surface);
    SDL_FreeSurface(surface);
}

void Window::SetVerticalSync(bool on) {
    // A software GL accepts the request and then waits for nothing.
    _synchronised = !_offscreen && SDL_GL_SetSwapInterval(on ? 1 : 0) == 0 && on && !_software;
}

int Window::FrameRateLimit() const {
    // In step with the display, the limit only matters while a hidden window is not made to wait.
    constexpr int kAboveAnyDisplay = 500;
    // At 60 Hz a swap already takes about 17 ms, so a limit of 500, or 2 ms a frame, adds no wait.
    return _synchronised ? kAboveAnyDisplay : _targetFrameRate;
}

unsigned Window::Framebuffer() const {
    // The presenter may still be copying the last frame, which new drawing would overwrite; so ask
    // for the framebuffer before drawing each frame.
    if (_presenter) {
        _presenter->AwaitCopied();
    }
    return 0;
}

void Window::Present() {
    if (_offscreen) {
        // With nothing to swap, this waits until the frame is really drawn, and no rate is kept.
        glFinish();
        return;
    }
    if (_presenter) {
        _presenter->Show(FrameRateLimit());
        return;
    }
    SDL_GL_SwapWindow(_window.get());
    if (const int limit = FrameRateLimit(); limit > 0) {
        _frameDue = NextTurn(_frameDue, limit);
        std::this_thread::sleep_until(_frameDue);
    }
    // Taken after the sleep, so that the turn includes the wait.
    _turnEnded = WallClock::now();
}

Window::WallClock::time_point Window::LastTurnEnded() const {
    return _presenter ? _presenter->LastTurnEnded() : _turnEnded;
}

} // namespace strivane
