/*
 * Checks that preferences survive restarts, damaged files, failed writes and a killed process. A
 * frame writes changes out, so tests set values, step, and then restart the engine or look at the
 * file itself. The last test does without the engine and lets a child process commit in a loop
 * until it is killed.
 */
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "support/engine_fixture.h"

#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <limits>

namespace strivane::test {
namespace {

using namespace std::string_literals;

class PreferencesTest : public EngineFixture {
protected:
    // Fetched anew at each use, so no test holds a reference across a restart.
    static Preferences& Store() { return Preferences::Get(); }
    std::filesystem::path File(std::string_view ending = {}) const {
        return options.dataFolder / ("state/preferences" + std::string(ending));
    }
};

/// While it lives, no file grows past a few bytes.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &_before);
        // The hard limit stays as it was, since a process without privileges could not raise it
        // again.
        const rlimit tight{.rlim_cur = 10, .rlim_max = _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &_before);
        std::signal(SIGXFSZ, _handler);
    }

private:
    rlimit _before{};
    // A write past the limit raises this signal, which would end the process; ignored, it lets the
    // write fail with an error. Members are initialised before the constructor's body, so it is
    // ignored before the limit is tightened, and the destructor goes the other way round.
    sighandler_t _handler = std::signal(SIGXFSZ, SIG_IGN);
};

TEST_F(PreferencesTest, AFramesChangesOutliveTheGame) {
    // Holds a tab, a line break, a backslash before an n, a null and a byte that is not UTF-8. The
    // suffix keeps the text from ending at the null.
    const std::string awkward = "a\tb\nc\\n\r\0\xFF\\"s;
    Store().SetString(awkward, awkward);
    Store().SetString("Empty", "");
    Store().SetInt("Lowest", std::numeric_limits<int>::min());
    Store().SetFloat("Tenth", 0.1f);
    Store().SetFloat("Endless", std::numeric_limits<float>::infinity());
    Store().SetInt("Deleted", 1);
    Store().Delete("Deleted");
    Step();
    RestartEngine();

    EXPECT_EQ(Store().GetString(awkward), awkward);
    EXPECT_TRUE(Store().Has("Empty"));
    EXPECT_EQ(Store().GetInt("Lowest"), std::numeric_limits<int>::min());
    EXPECT_EQ(Store().GetFloat("Tenth"), 0.1f);
    EXPECT_EQ(Store().Show("Tenth"), "0.1");
    EXPECT_EQ(Store().GetInt("Tenth", 7), 7) << "another type gives the fallback";
    EXPECT_FALSE(Store().Has("Deleted"));

    Store().DeleteAll();
    // No step follows the deletion, so it has to be saved on the way out.
    engine->Quit();
    RestartEngine();
    EXPECT_FALSE(Store().Has("Tenth"));
}

TEST_F(PreferencesTest, AFrameThatChangesNothingWritesNothing) {
    Store().SetInt("Gold", 5);
    Step();
    // With the file gone, any write in the coming step would show by bringing it back.
    std::filesystem::remove(File());
    Store().SetInt("Gold", 5);
    Store().Delete("Absent");
    Step();
    EXPECT_FALSE(std::filesystem::exists(File()));
}

TEST_F(PreferencesTest, EachDamagedStoreIsSetAsideAndReported) {
    Store().SetString("Gold", "100");
    Step();
    const std::string good = *ReadWholeFile(File());
    std::string altered = good;
    // Makes 900 of 100: the length is the same and the value still looks right, but the change
    // must be noticed.
    altered[good.find("100")] = '9';

    int number = 0;
    for (const std::string& damaged : {altered, good.substr(0, good.size() - 3), ""s, std::string(200, '\0')}) {
        // The running engine has nothing unsaved, so closing it does not write over the damage.
        WriteWholeFile(File(), damaged);
        RestartEngine();
        EXPECT_FALSE(Store().Has("Gold"));
        Store().SetInt("Fresh", 1);
        Step();
        // The number rises with each round, so an earlier damaged file is not overwritten by a
        // later one.
        const std::string ending = ".damaged-" + std::to_string(++number);
        EXPECT_EQ(ReadWholeFile(File(ending)), damaged);
        EXPECT_TRUE(Logged(ending));
    }
}

TEST_F(PreferencesTest, AFullDiskIsReportedAndLosesNothing) {
    Store().SetInt("Gold", 5);
    Step();
    const auto stored = ReadWholeFile(File());
    Store().SetInt("Gold", 6);
    {
        const FullDisk full;
        Step(2);
    }
    EXPECT_TRUE(Logged("Could not save the preferences"));
    // The failed attempts must leave the stored file whole, not cut off at the limit.
    EXPECT_EQ(ReadWholeFile(File()), stored);

    Step();
    RestartEngine();
    EXPECT_EQ(Store().GetInt("Gold"), 6);
}

/// Trades gold for items for ever, and writes a byte to `progress` after each commit.
[[noreturn]] void TradeUntilKilled(const std::filesystem::path& path, int progress) {
    const DataFolder folder(path);
    Preferences store(folder);
    // Makes each write long, and its name sorts between Gold and Items, so a kill has a good
    // chance to fall between the two values.
    store.SetString("Half way between the two", std::string(100'000, 'x'));
    do {
        store.SetInt("Gold", store.GetInt("Gold") - 1);
        store.SetInt("Items", store.GetInt("Items") + 1);
    } while (store.Commit() && write(progress, "+", 1) == 1);
    // Leaves without the exit handlers and buffered output that the child inherited from the test.
    _exit(EXIT_FAILURE);
}

TEST(PreferencesKilled, HoldTheOldStateOrTheNew) {
    const TempDir temp;
    int items = 0;
    for (int round = 0; round < 20; ++round) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const Descriptor progress(ends[0]);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            TradeUntilKilled(temp.Path(), ends[1]);
        }
        // With its own copy open, the parent would wait for ever if the child died before its
        // first commit.
        close(ends[1]);
        char mark = 0;
        EXPECT_EQ(read(progress.Number(), &mark, 1), 1);
        // Each look at the file lets the child get further, and must itself find a whole store.
        for (int look = 0; look < round; ++look) {
            EXPECT_NO_THROW(DecodePreferences(ReadWholeFile(temp / "state/preferences").value()));
        }
        kill(child, SIGKILL);
        // The child must be gone before its folder is opened here.
        waitpid(child, nullptr, 0);

        const DataFolder folder(temp.Path());
        const Preferences store(folder);
        // The byte read above proves a commit in this round, and the folder is kept between
        // rounds, so the count must rise each time.
        ASSERT_GT(store.GetInt("Items"), items) << "a finished commit was lost";
        items = store.GetInt("Items");
        ASSERT_EQ(store.GetInt("Gold"), -items);
    }
}

} // namespace
} // namespace strivane::test
