#pragma once

#include "platform/base/math.h"

#include <sys/types.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace strivane::test {

/// The real game in a strivane-drive process, which sees the tests' content too. Its log goes to a file beside its
/// data folder and is printed if the test fails.
class DrivenGame {
public:
    struct Answer {
        /// The lines before the closing one.
        std::string text;
        /// Empty after "ok".
        std::string error;
    };

    /// `arguments` follow `--data-dir`. Nothing is drawn unless one of them is `--size`.
    explicit DrivenGame(const std::filesystem::path& dataFolder, std::vector<std::string> arguments = {});
    /// Quits, failing the test if the game does not end cleanly.
    ~DrivenGame();
    DrivenGame(const DrivenGame&) = delete;
    DrivenGame& operator=(const DrivenGame&) = delete;

    /// Runs the commands, one to a line, and gives what they printed. An error throws, which ends the test.
    std::string Run(std::string_view commands);
    /// Runs one command that may fail.
    Answer Try(std::string_view command);

    /// Run in two halves, so that several games can play at once.
    void Begin(std::string_view commands);
    std::string Finish();

    bool Shows(std::string_view target);
    std::string Pref(std::string_view key);
    Vec3 Where(std::string_view name);
    std::string Log() const;

    /// Ends the input and waits; the exit status, or -1 after a signal.
    int WaitForExit();
    /// As a crash would.
    void Kill();

private:
    using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

    void Send(std::string_view command);
    Answer Receive();

    std::filesystem::path _logFile;
    pid_t _process = 0;
    File _commands{nullptr, std::fclose};
    File _answers{nullptr, std::fclose};
    std::vector<std::string> _unanswered;
    bool _hadError = false;
};

} // namespace strivane::test
