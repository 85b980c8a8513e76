#include "platform/data/resources.h"
#include "platform/net/child_process.h"
#include "platform/storage/files.h"
#include "support/driven_game.h"
#include "support/eventually.h"
#include "support/journey_steps.h"
#include "support/temp_dir.h"
#include "support/virtual_display.h"
#include "wire/server_lock.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <csignal>
#include <ctime>
#include <map>
#include <sstream>
#include <thread>

namespace strivane::test {
namespace {

using namespace std::chrono_literals;
using Life = ChildProcess::Life;

constexpr Vec2 kWindowSize{1280, 720};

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

/// The game as a person starts it, with a home of its own.
class RealWindow : public testing::Test {
protected:
    ChildProcess Launch(const std::string& display) const {
        // SDL never shuts down the desktop's message bus, which it opens with a real window.
        folder.Write("known-leaks", "leak:libdbus-1.so\n");
        std::vector<std::string> command{"/usr/bin/env",
                                         "-u",
                                         "WAYLAND_DISPLAY",
                                         "-u",
                                         "SDL_VIDEODRIVER",
                                         "SDL_AUDIODRIVER=dummy",
                                         "LSAN_OPTIONS=suppressions=" + (folder / "known-leaks").string(),
                                         "DISPLAY=" + display,
                                         "XDG_DATA_HOME=" + folder.Path().string(),
                                         ProgramFolder() / "strivane"};
        command.insert(command.end(), arguments.begin(), arguments.end());
        return {command, folder / "game.log", Life::Bound};
    }

    /// A driven game with a screen of the window's size, which finds where the buttons are.
    DrivenGame Scout(std::vector<std::string> arguments) const {
        arguments.insert(arguments.end(),
                         {"--size", fmt::format("{:.0f}x{:.0f}", kWindowSize.x, kWindowSize.y), "--no-render"});
        return DrivenGame(folder / "scout", arguments);
    }

    /// The xdotool commands that click where the scout would tap the button.
    static std::string ClickOn(DrivenGame& scout, std::string_view button) {
        Vec2 point;
        std::istringstream(scout.Run(fmt::format("aim {}", button))) >> point.x >> point.y;
        return fmt::format("mousemove --window %1 {:.0f} {:.0f} click 1", point.x, kWindowSize.y - point.y);
    }

    std::string Stored() const { return ReadWholeFile(home / "state/preferences").value_or(""); }
    std::string Log() const { return ReadWholeFile(folder / "game.log").value_or(""); }

    TempDir folder;
    const std::filesystem::path home = folder / "strivane";
    /// Given to the game after its own.
    std::vector<std::string> arguments;
};

TEST_F(RealWindow, TakesAClickRestsWhileMinimisedAndLeavesNothingRunning) {
    const std::string accept = [&] {
        DrivenGame scout = Scout({});
        return ClickOn(scout, "PrivacyBtn");
    }();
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

TEST_F(RealWindow, IsClickedThroughTheFirstScreensAndTheMenuIntoAnEndlessRun) {
    const TestServer server(kNoTutorials);
    arguments = On(server);
    // A driven game walks the same way first, and finds each button on it.
    std::map<std::string, std::string, std::less<>> click;
    {
        DrivenGame scout = Scout(On(server));
        const auto find = [&](const std::string& button, std::string_view before) {
            // Once it settles, as a panel may still be sliding in.
            scout.Run(fmt::format("{}\n until tappable {}\n wait 1", before.empty() ? "wait 0" : before, button));
            click[button] = ClickOn(scout, button);
        };
        find("PrivacyBtn", "");
        find("englishButton", "tap PrivacyBtn");
        find("ButtonOk", "tap englishButton\n until scene Main");
        find("MaleButton", "tap ButtonOk");
        find("GuestButton", "tap MaleButton");
        find("RewardButton", "tap GuestButton\n until gone UserUI");
        find("EndlessButton", "tap RewardButton");
        scout.Run("tap EndlessButton\n until scene Game");
    }

    const VirtualDisplay display(folder);
    ChildProcess game = Launch(display.Name());
    ASSERT_TRUE(Eventually([&] { return display.OnWindow("").has_value(); })) << Log();
    // The clicks are made again until the game shows that it has taken them, as it may still be starting or loading.
    // Each waits a moment for the last, so that a slow frame does not make a double click.
    const auto until = [&](std::vector<std::string_view> buttons, const std::function<bool()>& taken) {
        for (int round = 0; round < 20; ++round) {
            for (const std::string_view button : buttons) {
                if (!display.OnWindow(click.find(button)->second)) {
                    return false;
                }

                for (int waited = 0; waited < 30 && !taken(); ++waited) {
                    std::this_thread::sleep_for(100ms);
                }
            }
            if (taken()) {
                return true;
            }
        }
        return false;
    };
    const auto stored = [&](std::string_view key) {
        return [&, key] { return Stored().find(key) != std::string::npos; };
    };
    ASSERT_TRUE(until({"PrivacyBtn"}, stored("PrivcyPolicy"))) << Log();
    ASSERT_TRUE(until({"englishButton"}, stored("Language\tEn"))) << Log();
    // The account prompt and the starter gift come with the menu.
    ASSERT_TRUE(Eventually(stored("CachedCity"))) << Log();
    ASSERT_TRUE(until({"ButtonOk", "MaleButton", "GuestButton"}, stored("PlayerName"))) << Log();
    ASSERT_TRUE(until({"RewardButton"}, stored("StartUp"))) << Log();
    ASSERT_TRUE(until({"EndlessButton"}, [&] { return Log().find("is crated in the line") != std::string::npos; }))
        << Log();

    // A drawn race has thousands of colours; a window that shows nothing, one.
    const std::filesystem::path picture = ProgramFolder().parent_path() / "window-endless.png";
    EXPECT_TRUE(Eventually([&] {
        std::this_thread::sleep_for(1s);
        return display.Picture(picture) > 2000;
    })) << "see "
        << picture;
    EXPECT_EQ(game.End(SIGTERM), EXIT_SUCCESS) << Log();
}

TEST_F(RealWindow, WithoutADisplayTheGameSaysSoInOneLine) {
    EXPECT_EQ(Launch("").Wait(), EXIT_FAILURE);
    EXPECT_EQ(Log(), "strivane: there is no display to open a window on\n");
}

} // namespace
} // namespace strivane::test
