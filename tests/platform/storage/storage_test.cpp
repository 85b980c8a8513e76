/*
 * Checks the data folder, the device's identity and language, and the opening of web pages. Tests
 * that need an engine take the fixture and change its folder or restart it; the others set
 * environment variables for as long as a scope lasts.
 */
#include "platform/storage/browser.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/device.h"
#include "platform/storage/preferences.h"
#include "support/engine_fixture.h"
#include "support/scoped_variable.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <fstream>

namespace strivane::test {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;
using testing::ThrowsMessage;

class StorageTest : public EngineFixture {};

TEST(DataFolderTest, DefaultFollowsTheConvention) {
    const ScopedVariable home("HOME", "/home/ada");
    for (const auto& [data, expected] : {std::pair{"/data", "/data/strivane"},
                                         {"", "/home/ada/.local/share/strivane"},
                                         {"relative", "/home/ada/.local/share/strivane"}}) {
        const ScopedVariable variable("XDG_DATA_HOME", data);
        EXPECT_EQ(DataFolder::DefaultPath(), expected);
    }
}

TEST_F(StorageTest, OneGameAtATimeRunsOnAFolder) {
    const Descriptor otherGame(open((options.dataFolder / "state/lock").c_str(), O_RDWR));
    // The lock belongs to this separate opening of the file, so it conflicts with the engine's
    // even within one process. Without LOCK_NB the call would wait for ever.
    EXPECT_NE(flock(otherGame.Number(), LOCK_EX | LOCK_NB), 0);
    engine.reset();
    ASSERT_EQ(flock(otherGame.Number(), LOCK_EX | LOCK_NB), 0);
    EXPECT_THAT([&] { RestartEngine(); }, ThrowsMessage<std::runtime_error>(HasSubstr("another game is running")));
}

TEST_F(StorageTest, FilesGoByPlainNamesOnly) {
    const DataFolder& files = DataFolder::Get();
    ASSERT_TRUE(files.Write("My Profile.png", "old"));
    ASSERT_TRUE(files.Write("My Profile.png", "n\0w"s));
    EXPECT_EQ(files.Read("My Profile.png"), "n\0w"s);
    EXPECT_TRUE(files.Remove("My Profile.png"));
    EXPECT_FALSE(files.Contains("My Profile.png"));

    folder.Write("outside", "kept");
    for (const std::string& name :
         {""s, ".."s, "../outside"s, (folder / "outside").string(), "state"s, "state/device-id"s, "a\0b"s}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(files.Write(name, "x"));
        EXPECT_FALSE(files.Contains(name));
        EXPECT_FALSE(files.Read(name));
        // The result is left unchecked; what counts is that the file outside still has its 4
        // bytes.
        files.Remove(name);
    }
    EXPECT_EQ(std::filesystem::file_size(folder / "outside"), 4u);
}

TEST_F(StorageTest, TheDeviceIdBelongsToTheFolderAndNotToThePreferences) {
    const std::string id = Device::UniqueId();
    Preferences::Get().DeleteAll();
    Step();
    RestartEngine();
    EXPECT_EQ(Device::UniqueId(), id);

    // Must be in place before the restart, so that the engine finds an unusable id and makes a new
    // one.
    folder.Write("other/state/device-id", "damaged");
    options.dataFolder = folder / "other";
    RestartEngine();
    EXPECT_NE(Device::UniqueId(), id);
    EXPECT_EQ(Device::UniqueId().size(), 32u);
}

TEST(DeviceTest, NamesTheSystemLanguage) {
    for (const auto& [locale, name] :
         {std::pair{"tr_TR.UTF-8", "Turkish"}, {"C.UTF-8", "English"}, {"frr_DE", "Unknown"}}) {
        const ScopedVariable variable("LC_ALL", locale);
        EXPECT_EQ(Device::SystemLanguage(), name);
    }
}

TEST_F(StorageTest, OnlyWebAddressesOpen) {
    EXPECT_TRUE(Browser::Open("https://example.org/privacy"));
    EXPECT_TRUE(Logged("Opening web page: https://example.org/privacy"));
    // The cases are an empty address, one without a host, another scheme, something that reads as
    // an option, a space and a line break.
    for (const char* address : {"", "https://", "file:///etc/passwd", "--help", "http://a b", "http://a\n"}) {
        EXPECT_FALSE(Browser::Open(address)) << address;
    }
}

TEST(BrowserTest, HandsTheAddressOverUntouched) {
    const TempDir temp;
    // Opening a pipe to read waits for its writer, so the test needs no polling. It must exist
    // before the script runs, which would otherwise create a plain file.
    ASSERT_EQ(mkfifo((temp / "xdg-open.seen").c_str(), S_IRWXU), 0);
    temp.Write("xdg-open", "#!/bin/sh\necho \"$#:$1\" > \"$0.seen\"\n");
    std::filesystem::permissions(temp / "xdg-open", std::filesystem::perms::owner_all);
    // The script gets by with what the shell has built in, so nothing else is needed on the path.
    const ScopedVariable path("PATH", temp.Path());
    const Browser browser(Browser::Mode::Launch);

    ASSERT_TRUE(Browser::Open("http://localhost/?a=$(id);b='`id`'&c"));
    std::string seen;
    std::getline(std::ifstream(temp / "xdg-open.seen"), seen);
    // The 1 shows that the whole address came as one argument, and the unexpanded $(id) that no
    // shell has read it on the way.
    EXPECT_EQ(seen, "1:http://localhost/?a=$(id);b='`id`'&c");
}

} // namespace
} // namespace strivane::test
