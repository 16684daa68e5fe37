// The shop route (tests/Input/shop.txt) played by the game executable through the mouse's path, after the
// first session on the same data: the shop opened from the HUD, free gold taken for a watched ad (its
// cool-down stored), the ticket tab, one PVP ticket bought for the first price of the chain (the next step
// stored at once), and the shop closed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/App/Input/GameProgramFixture.h"

namespace {

class ShopRouteTest : public TestSupport::GameProgramFixture {
protected:
    static std::string input(const std::string& name) { return TestSupport::sourceDir() + "/tests/Input/" + name; }
    static nlohmann::json table(const std::string& name) {
        std::ifstream in(TestSupport::sourceDir() + "/Content/Data/Table/" + name + ".json");
        return nlohmann::json::parse(in, nullptr, false);
    }
    static nlohmann::json row(const std::string& name, int id) {
        for (const auto& r : table(name))
            if (r.is_object() && r.value("id", 0) == id) return r;
        return nullptr;
    }
    nlohmann::json record(const std::string& dataDir, const std::string& key) {
        auto run = TestSupport::runTool(m_data, {"saves", "--data-dir", dataDir, "--key", key}, m_dir);
        const auto tab = run.out.find('\t');
        if (run.status != 0 || tab == std::string::npos) return nlohmann::json::object();
        return nlohmann::json::parse(run.out.substr(tab + 1), nullptr, false);
    }
    static int ticketCount(const nlohmann::json& tickets, int id) {
        for (const auto& t : tickets.value("ticketDatas", nlohmann::json::array()))
            if (t.value("ticketId", 0) == id) return t.value("count", -1);
        return 0;
    }
};

TEST_F(ShopRouteTest, FreeGoldForAnAdAndAPVPTicketFromTheHudsShop) {
    const std::string data = m_dir + "/data";
    auto first = game({"--headless", "--input", input("first-session.txt"), "--data-dir", data});
    ASSERT_EQ(first.status, 0) << first.err;
    const long long gold = record(data, "Currency").value("gold", -1LL);
    const int price = row("TicketPriceTable", 1).value("price", -1);
    ASSERT_GT(price, 0);
    ASSERT_GE(gold, price);
    const int tickets = ticketCount(record(data, "Ticket"), 1);

    auto run = game({"--headless", "--input", input("shop.txt"), "--data-dir", data});
    ASSERT_EQ(run.status, 0) << run.err;
    // Reward row 18 of the free gold: from its minimum up to its maximum minus one.
    const auto reward = row("RewardTable", 18);
    const long long paid = record(data, "Currency").value("gold", -1LL) - (gold - price);
    EXPECT_GE(paid, reward.value("minCount", 0));
    EXPECT_LT(paid, reward.value("maxCount", 0));
    EXPECT_FALSE(record(data, "ShopFreeGold").value("startTime", std::string()).empty());
    EXPECT_EQ(ticketCount(record(data, "Ticket"), 1), tickets + 1);
    EXPECT_EQ(record(data, "PVPSettings").value("curPVPTicketValueId", -1), 2);
    for (const char* shot : {"shop-route.png", "shop-route-gold.png", "shop-route-ticket.png", "shop-route-closed.png"})
        EXPECT_TRUE(std::filesystem::exists(m_dir + "/" + shot)) << shot;
}

}  // namespace
