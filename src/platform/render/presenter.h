#pragma once

#include <GLES3/gl3.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

struct SDL_Window;

namespace strivane {

/// When the frame after one due at `due` is, at most `limit` a second. A late frame is not made up for by hurrying the
/// next ones.
inline std::chrono::steady_clock::time_point NextTurn(std::chrono::steady_clock::time_point due, int limit) {
    return std::max(due + std::chrono::steady_clock::duration(std::chrono::seconds(1)) / limit,
                    std::chrono::steady_clock::now());
}

/// Shows the frames that a software GL draws, on a thread of its own. Such a GL finishes a frame's pixels and copies
/// them to the display in the swap, on the thread that asks for it; here the game goes on with the next frame
/// meanwhile, and only waits for the copy once it comes to draw into the window again.
class Presenter {
public:
    using WallClock = std::chrono::steady_clock;

    /// Takes a second context for the window, which shares the game's objects, and makes it current on its thread. The
    /// game's stays current on the calling thread.
    Presenter(SDL_Window* window, void* context);
    /// Whether its context could be made current on its thread; if not, the thread has ended.
    bool Works() const { return _works; }
    /// Shows the frame handed over last, and then stops.
    ~Presenter();
    Presenter(const Presenter&) = delete;
    Presenter& operator=(const Presenter&) = delete;

    /// Waits until the window's pictures are free to be drawn into: until the frame handed over last has been copied.
    void AwaitCopied() const;
    /// Hands the frame over to be shown at its turn, at most `limit` a second (0 for no limit). First waits until the
    /// last has been shown and its turn has come.
    void Show(int limit);
    /// When the frame before the one handed over last had been shown and its turn had come.
    WallClock::time_point LastTurnEnded() const;

private:
    struct Handed {
        /// Passed once the driver has drawn all of the frame.
        GLsync drawn;
        int limit;
    };

    void Run();

    SDL_Window* _window;
    void* _context;

    mutable std::mutex _mutex;
    mutable std::condition_variable _changed;
    /// While it is being shown or waits for its turn.
    std::optional<Handed> _handed;
    bool _copied = true;
    bool _stopping = false;
    std::optional<bool> _started;
    bool _works = false;
    WallClock::time_point _frameDue;
    WallClock::time_point _turnEnded = WallClock::now();
    WallClock::time_point _turnBeforeHanded = _turnEnded;
    std::thread _thread;
};

} // namespace strivane
