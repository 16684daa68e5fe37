// The daily reserve route (tests/Input/daily-reserve.txt) played by the game executable through the mouse's
// path, the morning after the first session on the same data: the reward reserved in the first session is
// taken (two shrimp baits), the next one is reserved until four o'clock the day after, and each layout of the
// window was drawn.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/App/Input/GameProgramFixture.h"

namespace {

class DailyReserveRouteTest : public TestSupport::GameProgramFixture {
protected:
    static std::string input(const std::string& name) { return TestSupport::sourceDir() + "/tests/Input/" + name; }
    nlohmann::json record(const std::string& dataDir, const std::string& key) {
        auto run = TestSupport::runTool(m_data, {"saves", "--data-dir", dataDir, "--key", key}, m_dir);
        const auto tab = run.out.find('\t');
        if (run.status != 0 || tab == std::string::npos) return nullptr;
        return nlohmann::json::parse(run.out.substr(tab + 1), nullptr, false);
    }
    int optionItemCount(const std::string& dataDir, int id) {
        for (const auto& item : record(dataDir, "OptionItem").value("items", nlohmann::json::array()))
            if (item.value("tableId", 0) == id) return item.value("count", 0);
        return 0;
    }
};

TEST_F(DailyReserveRouteTest, TheNextMorningTheReservedRewardIsTakenAndTheNextOneReserved) {
    const std::string data = m_dir + "/data";
    auto first = game({"--headless", "--input", input("first-session.txt"), "--data-dir", data});
    ASSERT_EQ(first.status, 0) << first.err;
    const auto reserved = record(data, "DailyReserve");
    ASSERT_EQ(reserved.value("curTableId", 0), 2) << reserved;
    ASSERT_EQ(reserved.value("reserveEndTime", ""), "11/17/2026 04:00:00") << reserved;
    const int baits = optionItemCount(data, 6);

    auto run = game({"--headless", "--clock", "2026-11-17T07:30", "--input", input("daily-reserve.txt"), "--data-dir", data});
    ASSERT_EQ(run.status, 0) << run.err;
    // DailyReserve row 2 gives two of option item 6; row 3 is reserved until 04:00 the next day.
    EXPECT_EQ(optionItemCount(data, 6), baits + 2);
    const auto reserve = record(data, "DailyReserve");
    EXPECT_EQ(reserve.value("curTableId", 0), 3) << reserve;
    EXPECT_EQ(reserve.value("isGetReward", true), false) << reserve;
    EXPECT_EQ(reserve.value("reserveEndTime", ""), "11/18/2026 04:00:00") << reserve;
    for (const char* shot : {"daily-reserve-acquire.png", "daily-reserve-reserve.png", "daily-reserve-done.png"})
        EXPECT_TRUE(std::filesystem::exists(m_dir + "/" + shot)) << shot;
}

}  // namespace
