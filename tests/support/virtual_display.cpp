/*
 * Runs an X server for a test, and the X tools that act on the game's window there. Each program's
 * output lands in a file of the test's folder, where FirstLine finds the display number or a
 * tool's answer.
 */
#include "support/virtual_display.h"

#include "platform/storage/files.h"
#include "support/eventually.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>

namespace strivane::test {
namespace {

using Life = ChildProcess::Life;

/// The first line that a program has written to the file; empty until that is whole.
std::string FirstLine(const std::filesystem::path& file) {
    // A file not there yet counts as empty, and so does a number still without its newline, such
    // as the first 9 of 99.
    const std::string text = ReadWholeFile(file).value_or("");
    const std::size_t end = text.find('\n');
    return end == std::string::npos ? "" : text.substr(0, end);
}

} // namespace

// Redirections apply from left to right: descriptor 3 takes the output file before descriptor 1
// goes to /dev/null, so the file gets the display number alone. Through exec, the destructor's
// SIGTERM reaches Xvfb itself and not a shell.
VirtualDisplay::VirtualDisplay(const TempDir& folder)
    : _folder(folder),
      _server({"/bin/sh", "-c", "exec Xvfb -displayfd 3 -screen 0 1600x900x24 -noreset 3>&1 >/dev/null 2>&1"},
              folder / "display", Life::Bound) {
    EXPECT_TRUE(Eventually([&] { return Name() != ":"; })) << "Xvfb did not start";
}

VirtualDisplay::~VirtualDisplay() {
    _server.End(SIGTERM);
}

std::string VirtualDisplay::Name() const {
    return ":" + FirstLine(_folder / "display");
}

std::optional<std::string> VirtualDisplay::OnWindow(const std::string& commands) const {
    ChildProcess tool({"/bin/sh", "-c", fmt::format("DISPLAY={} xdotool search --name Strivane {}", Name(), commands)},
                      _folder / "xdotool.log", Life::Bound);
    return tool.Wait() == EXIT_SUCCESS ? std::optional(FirstLine(_folder / "xdotool.log")) : std::nullopt;
}

int VirtualDisplay::Picture(const std::filesystem::path& file) const {
    ChildProcess tool({"/bin/sh", "-c",
                       fmt::format("export DISPLAY={}; import -window \"$(xdotool search --name Strivane)\" '{}' "
                                   "&& identify -format '%k\\n' '{}'",
                                   Name(), file.string(), file.string())},
                      _folder / "import.log", Life::Bound);
    // When import fails, && skips identify and the result is 0.
    return tool.Wait() == EXIT_SUCCESS ? std::atoi(FirstLine(_folder / "import.log").c_str()) : 0;
}

} // namespace strivane::test
