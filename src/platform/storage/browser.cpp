/*
 * Checks an address, logs it and, in Launch mode, passes it to xdg-open as a process of its own.
 * The check comes before the mode, so LogOnly refuses the same addresses.
 */
#include "platform/storage/browser.h"

#include "platform/base/log.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <thread>

namespace strivane {
namespace {

bool IsWebAddress(std::string_view address) {
    const auto hasScheme = [address](std::string_view scheme) {
        // The size test keeps the comparison within the view, which need not end in a null, and
        // demands something after the scheme.
        return address.size() > scheme.size() && strncasecmp(address.data(), scheme.data(), scheme.size()) == 0;
    };
    const auto isVisible = [](unsigned char c) { return c > ' ' && c != '\x7F'; };
    return (hasScheme("http://") || hasScheme("https://")) && std::ranges::all_of(address, isVisible);
}

bool Launch(std::string address) {
    std::string program = "xdg-open";
    char* const arguments[] = {program.data(), address.data(), nullptr};

    // The browser outlives the game: it must hold none of its sockets, nor end with its terminal's Ctrl+C.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Closes descriptors 3 and up in the child; standard input, output and error stay open.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    pid_t child = 0;
    // The error is the return value, so errno is not consulted below.
    const int error = posix_spawnp(&child, program.c_str(), &actions, &attributes, arguments, environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);

    if (error != 0) {
        LogError("Could not start {}: {}", program, std::strerror(error));
        return false;
    }
    // An ended child stays a zombie until it is waited for; the detached thread does that without
    // holding up the game. The exit status is dropped, so true means started, not shown.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

} // namespace

bool Browser::Open(std::string_view address) {
    if (!IsWebAddress(address)) {
        LogWarning("Not opening '{}': it is no http or https address", address);
        return false;
    }
    LogInfo("Opening web page: {}", address);
    return Get()._mode == Mode::LogOnly || Launch(std::string(address));
}

} // namespace strivane
