#include "platform/input/devices.h"

#include "platform/engine.h"
#include "platform/input/input.h"

#include <SDL.h>

namespace strivane {
namespace {

/// From the window's points, counted from the top, to the screen's pixels, counted from the bottom.
Vec2 ToScreen(Uint32 windowId, int x, int y) {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(SDL_GetWindowFromID(windowId), &width, &height);
    return Vec2(x, height - y) / Vec2(width, height) * Input::ScreenSize();
}

/// By the keys' places, so that WASD lies under the left hand on any layout.
std::optional<SwipeDirection> SwipeOf(SDL_Scancode key) {
    switch (key) {
    case SDL_SCANCODE_LEFT:
    case SDL_SCANCODE_A:
        return SwipeDirection::Left;
    case SDL_SCANCODE_RIGHT:
    case SDL_SCANCODE_D:
        return SwipeDirection::Right;
    case SDL_SCANCODE_UP:
    case SDL_SCANCODE_W:
        return SwipeDirection::Up;
    case SDL_SCANCODE_DOWN:
    case SDL_SCANCODE_S:
        return SwipeDirection::Down;
    default:
        return std::nullopt;
    }
}

void OnKeyDown(const SDL_KeyboardEvent& event, Input& input) {
    const SDL_Keycode key = event.keysym.sym;
    if (!Input::IsTyping()) {
        if (const auto swipe = SwipeOf(event.keysym.scancode); swipe && event.repeat == 0) {
            input.Swipe(*swipe);
        }
    } else if (key == SDLK_BACKSPACE) {
        input.Type("\b");
    } else if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
        input.Type("\n");
    } else if (key == SDLK_v && (event.keysym.mod & KMOD_CTRL) != 0) {
        const std::unique_ptr<char, decltype(&SDL_free)> pasted(SDL_GetClipboardText(), SDL_free);
        input.Type(pasted ? pasted.get() : "");
    }
}

void OnButton(const SDL_MouseButtonEvent& event, Input& input) {
    if (event.button != SDL_BUTTON_LEFT) {
        return;
    }
    const Vec2 position = ToScreen(event.windowID, event.x, event.y);
    if (event.state == SDL_PRESSED) {
        input.Press(position);
    } else {
        input.Release(position);
    }
}

void OnWindow(const SDL_WindowEvent& event, Engine& engine) {
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        engine.SetPaused(true);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        engine.SetPaused(false);
        break;
    default:
        break;
    }
}

// SDL reports the first finger on a touch screen as the mouse, so one path serves both.
void OnEvent(const SDL_Event& event, Engine& engine) {
    Input& input = Input::Get();
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        OnButton(event.button, input);
        break;
    case SDL_MOUSEMOTION:
        input.Move(ToScreen(event.motion.windowID, event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEWHEEL:
        input.Scroll(event.wheel.preciseY);
        break;
    case SDL_KEYDOWN:
        OnKeyDown(event.key, input);
        break;
    case SDL_KEYUP:
        if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) {
            input.ReleaseBack();
        }
        break;
    case SDL_TEXTINPUT:
        input.Type(event.text.text);
        break;
    case SDL_WINDOWEVENT:
        OnWindow(event.window, engine);
        break;
    case SDL_QUIT:
        Engine::RequestQuit();
        break;
    default:
        break;
    }
}

} // namespace

void ReadDevices(Engine& engine) {
    // Wakes now and then even so, as a signal to quit does not interrupt the wait on every system.
    constexpr int kLongestSleepMs = 250;
    if (engine.IsPaused()) {
        SDL_WaitEventTimeout(nullptr, kLongestSleepMs);
    }
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        OnEvent(event, engine);
    }
}

} // namespace strivane
