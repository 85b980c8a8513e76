/*
 * Starts a program with vfork and exec and keeps track of its end. The constructor prepares
 * everything that needs memory or can throw, since the child borrows this process's memory until
 * exec. Later calls all go through Reap, which records the exit status once.
 */
#include "platform/net/child_process.h"

#include "platform/net/descriptor.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <system_error>

namespace strivane {
namespace {

/// Runs between vfork and exec, so it only makes system calls.
[[noreturn]] void Become(char* const* arguments, int input, int output, bool bound) {
    if (bound) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
    }
    setsid();
    dup2(input, STDIN_FILENO);
    dup2(output, STDOUT_FILENO);
    dup2(output, STDERR_FILENO);
    // Comes after the dup2 calls, because it closes the descriptors they copy from.
    closefrom(STDERR_FILENO + 1);
    execv(arguments[0], arguments);
    // Not exit, which would run the parent's exit handlers and flush its buffers in the shared
    // memory.
    _exit(EXIT_FAILURE);
}

/// Not fork: copying the page tables of a whole game would cost it a frame.
pid_t Spawn(char* const* arguments, int input, int output, bool bound) {
    const pid_t id = vfork();
    if (id == 0) {
        Become(arguments, input, output, bound);
    }
    return id;
}

} // namespace

ChildProcess::ChildProcess(std::vector<std::string> command, const std::filesystem::path& output, Life life)
    : _life(life) {
    std::vector<char*> arguments;
    for (std::string& word : command) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);

    const Descriptor nothing(open("/dev/null", O_RDONLY | O_CLOEXEC));
    const Descriptor file(open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, S_IRUSR | S_IWUSR));
    // A failed exec would show only as an exit status, so a missing or non-executable program is
    // caught beforehand, while errno can still tell why.
    if (file.Number() < 0 || access(arguments[0], X_OK) != 0 ||
        (_id = Spawn(arguments.data(), nothing.Number(), file.Number(), life == Life::Bound)) < 0) {
        throw std::system_error(errno, std::generic_category(), "cannot start " + command[0]);
    }
}

ChildProcess::~ChildProcess() {
    if (_life == Life::Bound) {
        End(SIGKILL);
    } else {
        // Collects a program that has already ended, so it does not stay a zombie; one still
        // running is left alone.
        Reap(WNOHANG);
    }
}

bool ChildProcess::IsRunning() {
    Reap(WNOHANG);
    return !_status;
}

int ChildProcess::Wait() {
    while (!_status) {
        Reap(0);
    }
    return *_status;
}

int ChildProcess::End(int signal) {
    if (IsRunning()) {
        // The id cannot have passed to another process, as the system keeps it until waitpid
        // collects the child.
        kill(_id, signal);
    }
    return Wait();
}

void ChildProcess::Reap(int options) {
    int status = 0;
    const pid_t ended = _status ? 0 : waitpid(_id, &status, options);
    // An interrupted wait leaves the status open for another try. Other failures settle it as -1,
    // or Wait would loop forever.
    if (ended > 0 || (ended < 0 && errno != EINTR)) {
        _status = ended > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
}

} // namespace strivane
