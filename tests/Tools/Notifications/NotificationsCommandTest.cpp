// Runs the built tidecrest-data notifications over notifications kept the way the game keeps them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "Engine/Core/Paths.h"
#include "Engine/Services/LocalNotifications.h"
#include "Engine/Time/ClockSource.h"
#include "Engine/Time/TrustedClock.h"
#include "tests/support/TestSupport.h"
#include "tests/support/ToolRun.h"

namespace {

namespace fs = std::filesystem;

// Schedules notifications through the engine's service inside the test process, then runs the
// command-line tool as a separate process on the same data folder and checks its status and text.
// The data directory and the manual clock must be set before the service is used, because both are
// process-wide; TearDown puts them back for whatever test follows.
class NotificationsCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* bin = std::getenv("TIDECREST_BINARY_DIR");
        // Without the environment variable the tool is looked for one level above the test
        // program's folder: a program in /b/tests gives /b/tidecrest-data.
        fs::path dir = bin ? fs::path(bin) : fs::path(Engine::Paths::executableDir()).parent_path();
        m_tool = (dir / "tidecrest-data").string();
        // A fatal failure here makes gtest skip the test body but still call TearDown, which then
        // runs with m_dir empty.
        ASSERT_TRUE(fs::exists(m_tool)) << m_tool << " is not built";
        m_dir = TestSupport::makeTempDir("notifications-tool");
        m_data = m_dir + "/data";
        fs::create_directories(m_data);
        Engine::Paths::setDataDir(m_data);
        // With the clock at 09:30 UTC on 7 March, the fire times used below lie 6 and 24 hours
        // ahead, whatever the real date is.
        m_clock = std::make_shared<Engine::ManualClockSource>(
            *Engine::DateTime::fromParts(2025, 3, 7, 9, 30, 0, 0, Engine::DateTimeKind::Utc));
        Engine::Clocks::setSource(m_clock);
        Engine::TrustedClock::reset();
    }
    void TearDown() override {
        Engine::LocalNotifications::instance().reset();
        Engine::TrustedClock::reset();
        Engine::Clocks::setSource(nullptr);
        std::error_code ec;
        // The error_code overload keeps a failed removal from throwing out of the teardown.
        fs::remove_all(m_dir, ec);
    }
    TestSupport::ToolRun run() { return TestSupport::runTool(m_tool, {"notifications", "--data-dir", m_data}, m_dir); }

    std::string m_tool;
    std::string m_dir;
    std::string m_data;
    std::shared_ptr<Engine::ManualClockSource> m_clock;
};

TEST_F(NotificationsCommandTest, ListsTimeTitleAndTextByFireTime) {
    auto& service = Engine::LocalNotifications::instance();
    Engine::NotificationChannelInfo channel;
    channel.id = "channel_01";
    service.registerChannel(channel);
    Engine::LocalNotification later;
    later.channelId = "channel_01";
    later.title = "물고기";
    later.text = "Come back";
    later.fireTime = *Engine::DateTime::fromParts(2025, 3, 8, 9, 30, 0, 0, Engine::DateTimeKind::Utc);
    Engine::LocalNotification sooner = later;
    sooner.title = "Aquarium";
    sooner.text = "Gold is waiting";
    sooner.fireTime = *Engine::DateTime::fromParts(2025, 3, 7, 15, 30, 0, 0, Engine::DateTimeKind::Utc);
    ASSERT_GT(service.sendNotification(later), 0);
    // Sent in the reverse of their fire times, so the expected listing can't come from sending
    // order.
    ASSERT_GT(service.sendNotification(sooner), 0);

    const auto result = run();
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out,
              "2025-03-07 15:30:00\tAquarium\tGold is waiting\n"
              "2025-03-08 09:30:00\t물고기\tCome back\n");
}

TEST_F(NotificationsCommandTest, AnEmptyFolderListsNoneAndADamagedFileFails) {
    auto result = run();
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "no notifications scheduled\n");
    // The temporary stream closes at the end of this statement, so the cut-off JSON is on disk
    // before the tool starts.
    std::ofstream(m_data + "/notifications.json") << "[{\"title\": 3";
    result = run();
    EXPECT_NE(result.status, 0);
    EXPECT_NE(result.err.find("damaged"), std::string::npos);
}

}  // namespace
