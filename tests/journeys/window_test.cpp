#include "platform/data/resources.h"
#include "platform/net/child_process.h"
#include "platform/storage/files.h"
#include "support/driven_game.h"
#include "support/eventually.h"
#include "support/temp_dir.h"
#include "wire/server_lock.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <csignal>
#include <ctime>

namespace strivane::test {
namespace {

using namespace std::chrono_literals;
using Life = ChildProcess::Life;

constexpr Vec2 kWindowSize{1280, 720};
constexpr float kCanvasHeight = 1080;

/// The first line that a program has written to the file; empty until that is whole.
std::string FirstLine(const std::filesystem::path& file) {
    const std::string text = ReadWholeFile(file).value_or("");
    const std::size_t end = text.find('\n');
    return end == std::string::npos ? "" : text.substr(0, end);
}

/// Watches the process for a moment, in which a game that draws would use many times this much CPU time.
bool IsIdle(const ChildProcess& process) {
    clockid_t clock{};
    clock_getcpuclockid(process.Id(), &clock);
    const auto used = [&] {
        timespec time{};
        clock_gettime(clock, &time);
        return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
    };
    const auto before = used();
    std::this_thread::sleep_for(500ms);
    return used() - before < 15ms;
}

/// An X server on a display number that no other has.
class VirtualDisplay {
public:
    explicit VirtualDisplay(const TempDir& folder)
        : _folder(folder),
          _server({"/bin/sh", "-c", "exec Xvfb -displayfd 3 -screen 0 1600x900x24 -noreset 3>&1 >/dev/null 2>&1"},
                  folder / "display", Life::Bound) {
        EXPECT_TRUE(Eventually([&] { return Name() != ":"; })) << "Xvfb did not start";
    }
    /// Asked to end, it removes its socket.
    ~VirtualDisplay() { _server.End(SIGTERM); }

    std::string Name() const { return ":" + FirstLine(_folder / "display"); }

    /// Runs xdotool's commands on the game's window, and gives the first line that they print. Nothing without one.
    std::optional<std::string> OnWindow(const std::string& commands) const {
        ChildProcess tool(
            {"/bin/sh", "-c", fmt::format("DISPLAY={} xdotool search --name Strivane {}", Name(), commands)},
            _folder / "xdotool.log", Life::Bound);
        return tool.Wait() == EXIT_SUCCESS ? std::optional(FirstLine(_folder / "xdotool.log")) : std::nullopt;
    }

private:
    const TempDir& _folder;
    ChildProcess _server;
};

/// The game as a person starts it, with a home of its own.
class RealWindow : public testing::Test {
protected:
    ChildProcess Launch(const std::string& display) const {
        // SDL never shuts down the desktop's message bus, which it opens with a real window.
        folder.Write("known-leaks", "leak:libdbus-1.so\n");
        return {{"/usr/bin/env", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER", "SDL_AUDIODRIVER=dummy",
                 "LSAN_OPTIONS=suppressions=" + (folder / "known-leaks").string(), "DISPLAY=" + display,
                 "XDG_DATA_HOME=" + folder.Path().string(), ProgramFolder() / "strivane"},
                folder / "game.log",
                Life::Bound};
    }

    /// The xdotool commands that click a button of the first screen.
    std::string ClickOn(std::string_view button) const {
        DrivenGame scout(folder / "scout");
        const Vec2 point = Vec2(scout.Where(button)) * kWindowSize.y / kCanvasHeight;
        return fmt::format("mousemove --window %1 {:.0f} {:.0f} click 1", point.x, kWindowSize.y - point.y);
    }

    std::string Stored() const { return ReadWholeFile(home / "state/preferences").value_or(""); }
    std::string Log() const { return ReadWholeFile(folder / "game.log").value_or(""); }

    TempDir folder;
    const std::filesystem::path home = folder / "strivane";
};

TEST_F(RealWindow, TakesAClickRestsWhileMinimisedAndLeavesNothingRunning) {
    const std::string accept = ClickOn("PrivacyBtn");
    const VirtualDisplay display(folder);
    ChildProcess game = Launch(display.Name());
    // The first frame stores a new player's settings.
    ASSERT_TRUE(Eventually([&] { return !Stored().empty(); })) << Log();
    const ServerLock server(home / ServerLock::kFolderName);
    ASSERT_TRUE(Eventually([&] { return server.Url().has_value(); })) << Log();

    ASSERT_TRUE(display.OnWindow("windowunmap %1"));
    EXPECT_TRUE(Eventually([&] { return IsIdle(game); }));
    ASSERT_TRUE(display.OnWindow("windowmap --sync %1"));

    EXPECT_THAT(Stored(), testing::Not(testing::HasSubstr("PrivcyPolicy")));
    EXPECT_TRUE(
        Eventually([&] { return display.OnWindow(accept) && Stored().find("PrivcyPolicy") != std::string::npos; }));

    // To the game this is the same request as the window's close button.
    EXPECT_EQ(game.End(SIGTERM), EXIT_SUCCESS) << Log();
    EXPECT_TRUE(Eventually([&] { return !server.IsClaimed(); }));
}

TEST_F(RealWindow, WithoutADisplayTheGameSaysSoInOneLine) {
    EXPECT_EQ(Launch("").Wait(), EXIT_FAILURE);
    EXPECT_EQ(Log(), "strivane: there is no display to open a window on\n");
}

} // namespace
} // namespace strivane::test
