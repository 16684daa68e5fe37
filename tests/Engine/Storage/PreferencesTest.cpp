/*
 * Checks the key-value store kept in a database file: typed reads, what reaches the disk and when,
 * batches, the lock between running games, and recovery from a damaged file. Changes stay in
 * memory until a flush, and inside a batch until the outermost commit. Tests that need a killed or
 * second process run their code in a forked child and judge it by its exit status. Others reopen
 * the file at `m_path` to see what was really stored.
 */
#include "Engine/Storage/Preferences.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"
#include "Engine/Storage/DataFiles.h"
#include "tests/support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

class PreferencesTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = TestSupport::makeTempDir("prefs");
        m_path = (fs::path(m_dir) / "prefs.db").string();
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }

    // Runs `body` in a child process and returns its exit status (or 128 + signal).
    template <class F>
    int inChild(F body) {
        pid_t pid = fork();
        // `_exit` ends the child without running exit handlers or returning into the test runner,
        // which would otherwise carry on in two processes. Objects inside `body` are still
        // destroyed when it returns normally.
        if (pid == 0) _exit(body());
        int status = 0;
        waitpid(pid, &status, 0);
        // A child killed by SIGKILL gives 128 + 9 = 137, which cannot be confused with the small
        // codes the bodies return.
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

    std::string m_dir;
    std::string m_path;
};

TEST_F(PreferencesTest, KeepsTextsIntegersAndFloatsByKey) {
    Engine::Preferences prefs(m_path);
    ASSERT_EQ(prefs.state(), Engine::Preferences::State::Open);
    prefs.setString("Info", "암호문==");
    prefs.setInt("VersionCheck.1.2.3", -7);
    prefs.setFloat("volume", 0.25f);
    EXPECT_EQ(prefs.getString("Info"), "암호문==");
    EXPECT_EQ(prefs.getInt("VersionCheck.1.2.3"), -7);
    // 0.25 is exact in binary, so comparing for equality is sound.
    EXPECT_EQ(prefs.getFloat("volume"), 0.25f);
    // Another kind under the key, or no key, reads as the default.
    EXPECT_EQ(prefs.getInt("Info", 5), 5);
    EXPECT_EQ(prefs.getString("volume", "none"), "none");
    EXPECT_EQ(prefs.getString("missing", "none"), "none");
    EXPECT_TRUE(prefs.hasKey("Info"));
    prefs.deleteKey("Info");
    EXPECT_FALSE(prefs.hasKey("Info"));
    EXPECT_EQ(prefs.keys(), (std::vector<std::string>{"VersionCheck.1.2.3", "volume"}));
}

TEST_F(PreferencesTest, OnlyFlushedChangesAreOnDisk) {
    {
        Engine::Preferences prefs(m_path);
        prefs.setString("Currency", "a");
        prefs.setString("Boat", "b");
        ASSERT_TRUE(prefs.flush());
        EXPECT_FALSE(prefs.hasPendingChanges());
        // These three changes are dropped when the scope ends, since closing the store does not
        // flush: the deleted key comes back and the old text stays.
        prefs.deleteKey("Boat");
        prefs.setString("Currency", "a2");
        prefs.setInt("unflushed", 1);
    }
    Engine::Preferences prefs(m_path);
    EXPECT_EQ(prefs.getString("Currency"), "a");
    EXPECT_EQ(prefs.getString("Boat"), "b");
    EXPECT_FALSE(prefs.hasKey("unflushed"));
    prefs.deleteAll();
    prefs.setInt("after", 2);
    ASSERT_TRUE(prefs.flush());
    // `prefs` is still open and holds the lock, so this second store can only read, which is
    // enough to see what was committed.
    Engine::Preferences again(m_path);
    EXPECT_EQ(again.keys(), std::vector<std::string>{"after"});
}

TEST_F(PreferencesTest, AFlushSurvivesTheKillOfTheProcess) {
    int status = inChild([&] {
        Engine::Preferences prefs(m_path);
        prefs.setString("Info", "saved");
        prefs.setInt("count", 41);
        // A failed flush returns 1 instead of being killed, so the status check in the parent
        // tells the two apart.
        if (!prefs.flush()) return 1;
        prefs.setInt("count", 42);  // never flushed
        prefs.setString("Rod", "lost");
        // SIGKILL cannot be caught, so no destructor runs and nothing gets a chance to save the
        // later changes.
        kill(getpid(), SIGKILL);
        return 2;
    });
    ASSERT_EQ(status, 128 + SIGKILL);
    Engine::LogCapture capture;
    Engine::Preferences prefs(m_path);
    EXPECT_EQ(prefs.state(), Engine::Preferences::State::Open);  // the dead process's lock is gone
    EXPECT_EQ(prefs.getString("Info"), "saved");
    EXPECT_EQ(prefs.getInt("count"), 41);
    EXPECT_FALSE(prefs.hasKey("Rod"));
    EXPECT_EQ(capture.count(Engine::LogType::Error), 0);
}

TEST_F(PreferencesTest, ABatchIsOneCommitAllOrNothing) {
    // Killed inside a batch: none of its saves are on disk.
    int status = inChild([&] {
        Engine::Preferences prefs(m_path);
        Engine::Preferences::Batch batch(prefs);
        // Each flush reports success although nothing is written yet; with ten of them, a flush
        // that did commit would leave records behind.
        for (int i = 0; i < 10; ++i) {
            prefs.setInt("record" + std::to_string(i), i);
            if (!prefs.flush()) return 1;  // kept pending inside the batch
        }
        kill(getpid(), SIGKILL);
        return 2;
    });
    ASSERT_EQ(status, 128 + SIGKILL);
    {
        Engine::Preferences prefs(m_path);
        // The batch was never committed, so even the first record is missing.
        EXPECT_TRUE(prefs.keys().empty());
        {
            Engine::Preferences::Batch outer(prefs);
            prefs.setInt("a", 1);
            ASSERT_TRUE(prefs.flush());
            {
                Engine::Preferences::Batch inner(prefs);
                prefs.setInt("b", 2);
                EXPECT_TRUE(inner.commit());  // an inner batch leaves the commit to the outer one
            }
            // Neither the flush nor the inner commit has reached the disk, and the changes of both
            // are still waiting.
            EXPECT_EQ(prefs.commitCount(), 0);
            EXPECT_TRUE(prefs.hasPendingChanges());
            EXPECT_TRUE(outer.commit());
        }
        // `a` and `b` went out together as one commit. Leaving the scopes afterwards adds no
        // further one.
        EXPECT_EQ(prefs.commitCount(), 1);
        EXPECT_FALSE(prefs.hasPendingChanges());
        // Prepared once, the statements serve every later flush.
        for (int i = 0; i < 3; ++i) {
            // The value changes in each round, so there is something to commit: 1 + 3 = 4.
            prefs.setInt("c", i);
            ASSERT_TRUE(prefs.flush());
        }
        EXPECT_EQ(prefs.commitCount(), 4);
    }
    Engine::Preferences again(m_path);
    EXPECT_EQ(again.keys(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(again.getInt("c"), 2);
}

TEST_F(PreferencesTest, ASecondRunningGameGetsAClearErrorAndCannotWrite) {
    Engine::Preferences first(m_path);
    first.setString("Info", "first");
    ASSERT_TRUE(first.flush());
    // The parent keeps `first` open and so holds the lock while the child runs. Test expectations
    // failing in the child would not reach the parent, so each check has its own exit code, 10 to
    // 13, and 0 means all passed.
    int status = inChild([&] {
        Engine::LogCapture capture;
        Engine::Preferences second(m_path);
        if (second.state() != Engine::Preferences::State::ReadOnly) return 10;
        if (!capture.contains(Engine::LogType::Error, "in use by another running game")) return 11;
        if (second.getString("Info") != "first") return 12;
        // The change itself is accepted without complaint; it is the flush that must report that
        // it cannot be stored.
        second.setString("Info", "second");
        if (second.flush()) return 13;
        return 0;
    });
    EXPECT_EQ(status, 0);
    Engine::Preferences reread(m_path + "");  // same process, same lock: also refused
    EXPECT_EQ(reread.state(), Engine::Preferences::State::ReadOnly);
    // Being refused must not have disturbed the first store, which still holds the lock and can
    // write.
    first.setString("Boat", "still writable");
    EXPECT_TRUE(first.flush());
}

// One way of spoiling a closed database file. The name ends up in the test's name and in its
// failure message.
struct Damage {
    const char* name;
    void (*apply)(const std::string& path);
};

class DamagedPreferences : public PreferencesTest, public ::testing::WithParamInterface<Damage> {};

// Runs once for each kind of damage. The damaged file must be moved out of the way unchanged, and
// an empty, usable store must take its place.
TEST_P(DamagedPreferences, AreKeptAsideAndTheStoreStartsEmpty) {
    {
        Engine::Preferences prefs(m_path);
        // 400 values of 100 bytes are at least 40,000 bytes, so the file spans many pages and the
        // damage hits real content.
        for (int i = 0; i < 400; ++i) prefs.setString("key" + std::to_string(i), std::string(100, 'v'));
        ASSERT_TRUE(prefs.flush());
    }
    GetParam().apply(m_path);
    // The bytes are taken before the store is opened, because opening sets the damaged file aside
    // and puts a new one at this path.
    std::ifstream before(m_path, std::ios::binary);
    std::string damagedBytes((std::istreambuf_iterator<char>(before)), std::istreambuf_iterator<char>());

    Engine::LogCapture capture;
    Engine::Preferences prefs(m_path);
    EXPECT_TRUE(capture.contains(Engine::LogType::Error, "damaged")) << GetParam().name;
    EXPECT_EQ(prefs.state(), Engine::Preferences::State::Open);
    EXPECT_TRUE(prefs.keys().empty());
    ASSERT_FALSE(prefs.setAsidePath().empty());
    std::ifstream aside(prefs.setAsidePath(), std::ios::binary);
    std::string asideBytes((std::istreambuf_iterator<char>(aside)), std::istreambuf_iterator<char>());
    EXPECT_EQ(asideBytes, damagedBytes);  // kept, byte for byte

    // The replacement must be a working database and not just an empty view.
    prefs.setString("fresh", "yes");
    ASSERT_TRUE(prefs.flush());
    Engine::Preferences reopened(m_path);
    EXPECT_EQ(reopened.getString("fresh"), "yes");
}

void overwriteWithText(const std::string& path) {
    std::error_code ec;
    // The write-ahead log and its index are removed here and in the two functions below; pages
    // left in the log could otherwise hide the damage.
    fs::remove(path + "-wal", ec);
    fs::remove(path + "-shm", ec);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << std::string(5000, 'x') << "not a database";
}

void truncateHalf(const std::string& path) {
    std::error_code ec;
    fs::remove(path + "-wal", ec);
    fs::remove(path + "-shm", ec);
    // The start of the file stays intact, so it still looks like a database, but pages it counts
    // on are missing.
    fs::resize_file(path, fs::file_size(path) / 2);
}

void scribbleOverPages(const std::string& path) {
    std::error_code ec;
    fs::remove(path + "-wal", ec);
    fs::remove(path + "-shm", ec);
    // Opening for both reading and writing keeps the existing content; output alone would empty
    // the file.
    std::fstream f(path, std::ios::binary | std::ios::in | std::ios::out);
    // With pages of 4096 bytes, the write covers offsets 4104 to 7103 and ends before the third
    // page at 8192, so the first page stays readable.
    f.seekp(4096 + 8);  // inside the second page, past its header
    f << std::string(3000, '\x7f');
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedPreferences,
                         ::testing::Values(Damage{"text", overwriteWithText}, Damage{"truncated", truncateHalf},
                                           Damage{"scribbled", scribbleOverPages}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PreferencesTest, SharedStoreLivesInTheDataFolder) {
    Engine::Paths::setDataDir(m_dir);
    // Drops a shared store that may have been opened for another folder, so the next use opens one
    // in `m_dir`.
    Engine::Preferences::resetShared();
    Engine::Preferences::shared().setInt("k", 3);
    EXPECT_TRUE(Engine::Preferences::shared().flush());
    EXPECT_EQ(Engine::Preferences::shared().path(), m_path);
    // After the reset the value can only come from the file, not from memory.
    Engine::Preferences::resetShared();
    EXPECT_EQ(Engine::Preferences::shared().getInt("k"), 3);
    // The shared store is let go before TearDown removes the folder it lives in.
    Engine::Preferences::resetShared();
    Engine::Paths::setDataDir("");
}

}  // namespace
