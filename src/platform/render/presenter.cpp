#include "platform/render/presenter.h"

#include <SDL.h>
#include <sys/prctl.h>

#include <limits>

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
    const GLsync drawn = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    // Hands the frame to the driver, so that the thread's wait for the fence can end.
    glFlush();
    {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [&] { return !_handed; });
        _handed = Handed{drawn, limit};
        _copied = false;
        _turnBeforeHanded = _turnEnded;
    }
    _changed.notify_all();
}

Presenter::WallClock::time_point Presenter::LastTurnEnded() const {
    const std::scoped_lock lock(_mutex);
    return _turnBeforeHanded;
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
        Handed frame{};
        {
            std::unique_lock lock(_mutex);
            _changed.wait(lock, [&] { return _handed || _stopping; });
            if (!_handed) {
                break;
            }
            frame = *_handed;
        }
        glClientWaitSync(frame.drawn, 0, std::numeric_limits<GLuint64>::max());
        glDeleteSync(frame.drawn);
        SDL_GL_SwapWindow(_window);
        std::unique_lock lock(_mutex);
        _copied = true;
        _changed.notify_all();
        if (frame.limit > 0) {
            _frameDue = NextTurn(_frameDue, frame.limit);
            _changed.wait_until(lock, _frameDue, [&] { return _stopping; });
        }
        _handed.reset();
        _turnEnded = WallClock::now();
        _changed.notify_all();
    }
    SDL_GL_MakeCurrent(_window, nullptr);
    // SDL frees what it keeps for each thread only for threads of its own making.
    SDL_TLSCleanup();
}

} // namespace strivane
