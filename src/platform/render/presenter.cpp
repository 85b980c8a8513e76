#include "platform/render/presenter.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <sys/prctl.h>

#include <algorithm>

namespace strivane {

Presenter::Presenter(SDL_Window* window, void* context)
    : _window(window), _context(context), _thread([this] { Run(); }) {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [&] { return _started.has_value(); });
    _works = *_started;
}

Presenter::~Presenter() {
    {
        const std::scoped_lock lock(_mutex);
        _stopping = true;
    }
    _changed.notify_all();
    _thread.join();
}

void Presenter::AwaitCopied() const {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [&] { return _copied; });
}

void Presenter::Show(int limit) {
    // The driver draws what each context hands it in the order in which it was handed over, whichever context hands
    // it, so the thread's copy comes after all of this frame.
    glFlush();
    {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [&] { return !_handed; });
        _handed = limit;
        _copied = false;
    }
    _changed.notify_all();
}

Presenter::WallClock::time_point Presenter::LastTurnEnded() const {
    const std::scoped_lock lock(_mutex);
    return _turnEnded;
}

void Presenter::Run() {
    // The kernel may otherwise wake it up to a twentieth of a millisecond late, to wake others with it, which is more
    // than a frame may be late by before it misses its turn.
    prctl(PR_SET_TIMERSLACK, 1);
    const bool current = SDL_GL_MakeCurrent(_window, _context) == 0;
    {
        const std::scoped_lock lock(_mutex);
        _started = current;
    }
    _changed.notify_all();
    while (current) {
        int limit = 0;
        {
            std::unique_lock lock(_mutex);
            _changed.wait(lock, [&] { return _handed || _stopping; });
            if (!_handed) {
                break;
            }
            limit = *_handed;
        }
        SDL_GL_SwapWindow(_window);
        {
            const std::scoped_lock lock(_mutex);
            _copied = true;
        }
        _changed.notify_all();
        if (limit > 0) {
            // A late frame is not made up for by hurrying the next ones.
            _frameDue = std::max(_frameDue + WallClock::duration(std::chrono::seconds(1)) / limit, WallClock::now());
            std::this_thread::sleep_until(_frameDue);
        }
        {
            const std::scoped_lock lock(_mutex);
            _handed.reset();
            _turnEnded = WallClock::now();
        }
        _changed.notify_all();
    }
    SDL_GL_MakeCurrent(_window, nullptr);
    // SDL frees what it keeps for each thread only for threads of its own making.
    SDL_TLSCleanup();
}

} // namespace strivane
