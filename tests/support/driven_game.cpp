/*
 * Starts strivane-drive as a child process and talks to it over two pipes, commands in and answers
 * out, a line at a time. Send writes a command and queues it in _unanswered; Receive reads one
 * answer up to its closing line, and the two are matched purely by order. Run is Begin then
 * Finish, while Try hands an error back to the caller. The destructor ends the child and checks
 * its exit status and log.
 */
#include "support/driven_game.h"

#include "platform/data/resources.h"
#include "support/engine_fixture.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <sstream>

namespace strivane::test {
namespace {

std::string Trimmed(std::string text) {
    return text.erase(text.find_last_not_of('\n') + 1).erase(0, text.find_first_not_of(' '));
}

} // namespace

DrivenGame::DrivenGame(const std::filesystem::path& dataFolder, std::vector<std::string> arguments)
    : _logFile(dataFolder.string() + ".log") {
    if (std::ranges::find(arguments, "--size") == arguments.end()) {
        arguments.emplace_back("--no-render");
    }
    // The program's path goes first, as argv[0]. argv points into these strings, so the vector
    // must not change after this.
    arguments.insert(arguments.begin(),
                     {ProgramFolder() / "strivane-drive", "--data-dir", dataFolder, "--content", TestContentFolder()});
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);

    // Close-on-exec keeps these ends out of games started later, where a stray copy of in[1] would
    // stop this game's input from ending. dup2 clears the flag on the copies that the child uses.
    int in[2];
    int out[2];
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0 || (_process = fork()) < 0) {
        throw std::system_error(errno, std::generic_category(), "starting strivane-drive");
    }
    if (_process == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(in[0], STDIN_FILENO);
        dup2(out[1], STDOUT_FILENO);
        dup2(open(_logFile.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600), STDERR_FILENO);
        execv(argv[0], argv.data());
        _exit(EXIT_FAILURE);
    }
    // If out[1] stayed open here, Receive would never see the end of the output.
    close(in[0]);
    close(out[1]);
    _commands.reset(fdopen(in[1], "w"));
    _answers.reset(fdopen(out[0], "r"));
    // Writing to a game that has ended now fails instead of killing the test, and Receive reports
    // the end.
    std::signal(SIGPIPE, SIG_IGN);
}

DrivenGame::~DrivenGame() {
    // Commands still queued mean that the test broke off before Finish had read every answer, so
    // no clean exit is expected.
    if (!_unanswered.empty()) {
        Kill();
    } else if (_process != 0) {
        EXPECT_EQ(WaitForExit(), _hadError ? EXIT_FAILURE : EXIT_SUCCESS);
    }
    const std::string log = Log();
    // After an expected error the exit status cannot tell of these.
    EXPECT_EQ(log.find("Sanitizer"), std::string::npos);
    if (testing::Test::HasFailure() || std::uncaught_exceptions() > 0) {
        std::cerr << "The log of " << _logFile.stem() << ":\n" << log;
    }
}

std::string DrivenGame::Run(std::string_view commands) {
    Begin(commands);
    return Finish();
}

DrivenGame::Answer DrivenGame::Try(std::string_view command) {
    // Needs an empty queue, or Receive would return the answer to an earlier command.
    Send(command);
    _unanswered.clear();
    return Receive();
}

void DrivenGame::Begin(std::string_view commands) {
    std::istringstream lines{std::string(commands)};
    for (std::string line; std::getline(lines, line);) {
        line = Trimmed(line);
        if (!line.empty() && !line.starts_with('#')) {
            Send(line);
        }
    }
}

std::string DrivenGame::Finish() {
    std::string printed;
    while (!_unanswered.empty()) {
        const Answer answer = Receive();
        const std::string command = std::move(_unanswered.front());
        _unanswered.erase(_unanswered.begin());
        if (!answer.error.empty()) {
            // With later commands in flight the next answer would be theirs, so the screen is
            // asked for only after the last one.
            const std::string screen = _unanswered.empty() ? Try("screen").text : "";
            ADD_FAILURE() << command << ": " << answer.error << '\n' << screen;
            throw std::runtime_error("the journey cannot go on");
        }
        printed += answer.text;
    }
    return Trimmed(printed);
}

bool DrivenGame::Shows(std::string_view target) {
    // An error counts as not shown, and since it sets _hadError, the destructor then expects
    // EXIT_FAILURE.
    return Try(fmt::format("until visible {} 0", target)).error.empty();
}

std::string DrivenGame::Pref(std::string_view key) {
    return Run(fmt::format("pref {}", key));
}

Vec3 DrivenGame::Where(std::string_view name) {
    Vec3 position;
    std::istringstream(Run(fmt::format("where {}", name))) >> position.x >> position.y >> position.z;
    return position;
}

std::string DrivenGame::Log() const {
    std::ifstream file(_logFile);
    return {std::istreambuf_iterator<char>(file), {}};
}

int DrivenGame::WaitForExit() {
    // Closing the pipe ends the game's input. _process then becomes 0, so the destructor does not
    // wait a second time.
    _commands.reset();
    int status = 0;
    waitpid(std::exchange(_process, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void DrivenGame::Kill() {
    _unanswered.clear();
    if (_process != 0) {
        kill(_process, SIGKILL);
        WaitForExit();
    }
}

void DrivenGame::Send(std::string_view command) {
    _unanswered.emplace_back(command);
    std::fputs(fmt::format("{}\n", command).c_str(), _commands.get());
    // Without the flush the command could stay in the stdio buffer while Receive waits for its
    // answer.
    std::fflush(_commands.get());
}

DrivenGame::Answer DrivenGame::Receive() {
    // The lines "3" and "ok" give the text "3\n" and no error; "error: gone" gives the error
    // "gone".
    constexpr std::string_view kError = "error: ";
    Answer answer;
    std::string line;
    for (int byte; (byte = std::fgetc(_answers.get())) != EOF;) {
        if (byte != '\n') {
            line += static_cast<char>(byte);
        } else if (line == "ok") {
            return answer;
        } else if (line.starts_with(kError)) {
            _hadError = true;
            answer.error = line.substr(kError.size());
            return answer;
        } else {
            answer.text += std::exchange(line, {}) + '\n';
        }
    }
    answer.error = "the game has ended";
    return answer;
}

} // namespace strivane::test
