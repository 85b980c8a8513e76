/*
 * Installs the build into a temporary prefix, inspects the installed files, then plays a short
 * session with the installed driver from the root folder. The install has to succeed before
 * anything else is worth checking. The data folder is redirected into the same temporary folder,
 * so the database and the lock found there come from this session.
 */
#include "platform/net/child_process.h"
#include "platform/storage/files.h"
#include "support/eventually.h"
#include "support/temp_dir.h"
#include "wire/server_lock.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace strivane::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using Life = ChildProcess::Life;

TEST(Installed, PlaysFromAnyFolderWithAllItsContentAndTheLicencesOfWhatItBorrows) {
    const TempDir folder;
    const fs::path prefix = folder / "prefix";
    // A log that cannot be read counts as empty, so a failure message can still be printed.
    const auto log = [&](std::string_view name) { return ReadWholeFile(folder / name).value_or(""); };
    ChildProcess install({STRIVANE_CMAKE, "--install", STRIVANE_BUILD, "--prefix", prefix}, folder / "install.log",
                         Life::Bound);
    ASSERT_EQ(install.Wait(), EXIT_SUCCESS) << log("install.log");

    // The build links some content to the sources; installed, nothing may lead back there.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(prefix)) {
        // The iterator does not follow links to folders by default, so such a link turns up here
        // as an entry of its own.
        EXPECT_FALSE(entry.is_symlink()) << entry.path();
    }
    EXPECT_THAT(ReadWholeFile(prefix / "share/applications/strivane.desktop").value_or(""),
                HasSubstr(fmt::format("Exec=\"{}\"\n", (prefix / "bin/strivane").string())));
    for (const char* package : {"fonts-play", "fonts-noto-core", "fonts-noto-color-emoji", "iso-flags-png-320x240"}) {
        EXPECT_TRUE(fs::is_regular_file(prefix / "share/doc/strivane" / fmt::format("{}.copyright", package)))
            << package;
    }

    // From the root, with a home of its own, so that the local server is the installed one too.
    folder.Write("commands", "tap PrivacyBtn\nuntil tappable englishButton\ntap englishButton\nuntil scene Main\n");
    // The shell is needed for the change of folder, the variable and the input file. With exec the
    // game takes the shell's place, so Wait observes the game itself.
    ChildProcess game({"/bin/sh", "-c",
                       fmt::format("cd / && XDG_DATA_HOME='{}' exec '{}' --no-render <'{}'", folder.Path().string(),
                                   (prefix / "bin/strivane-drive").string(), (folder / "commands").string())},
                      folder / "game.log", Life::Bound);
    EXPECT_EQ(game.Wait(), EXIT_SUCCESS) << log("game.log");
    EXPECT_THAT(log("game.log"), testing::Not(HasSubstr("error:")));
    const ServerLock server(folder / "strivane" / ServerLock::kFolderName);
    EXPECT_TRUE(fs::exists(folder / "strivane/server/strivane.db")) << log("game.log");
    // The server may let go of its lock a little after the game has ended, hence the polling.
    EXPECT_TRUE(Eventually([&] { return !server.IsClaimed(); }));
}

} // namespace
} // namespace strivane::test
