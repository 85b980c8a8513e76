#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace strivane {

/// Another program, started by this one. It shares no file and no terminal with it.
class ChildProcess {
public:
    enum class Life {
        /// Killed with this object, and with the thread that started it.
        Bound,
        /// Left running.
        Independent,
    };

    /// Its output and errors replace the `output` file. Throws a std::system_error when it cannot be started.
    ChildProcess(std::vector<std::string> command, const std::filesystem::path& output, Life life);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t Id() const { return _id; }
    bool IsRunning();
    /// The exit status, or -1 after a signal.
    int Wait();
    /// Sends the signal, unless the program has ended, and waits.
    int End(int signal);

private:
    void Reap(int options);

    Life _life;
    pid_t _id = 0;
    std::optional<int> _status;
};

} // namespace strivane
