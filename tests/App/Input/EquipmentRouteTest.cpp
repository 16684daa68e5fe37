// The upgrade and equipment route (tests/Input/equipment.txt) played by the game executable through the mouse's
// path, after the first session on the same data: the rod (pointed at by its tutorial step), the line and the
// reel each go up one level for their gold prices, and a boat too dear is not bought and leaves the gold as
// it was; the not-enough-gold window it opened was drawn. And the option item route (tests/Input/option-items.txt)
// on the same first session: the option tab's tutorial passed by touching the row it points at, the first
// bait guard bought for its price and equipped.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/App/Input/GameProgramFixture.h"

namespace {

class EquipmentRouteTest : public TestSupport::GameProgramFixture {
protected:
    static std::string input(const std::string& name) { return TestSupport::sourceDir() + "/tests/Input/" + name; }
    static nlohmann::json table(const std::string& name) {
        std::ifstream in(TestSupport::sourceDir() + "/Content/Data/Table/" + name + ".json");
        return nlohmann::json::parse(in, nullptr, false);
    }
    static int priceOfRow1(const std::string& name) {
        for (const auto& r : table(name))
            if (r.is_object() && r.value("id", 0) == 1) return r.value("upgradePrice", -1);
        return -1;
    }
    nlohmann::json record(const std::string& dataDir, const std::string& key) {
        auto run = TestSupport::runTool(m_data, {"saves", "--data-dir", dataDir, "--key", key}, m_dir);
        const auto tab = run.out.find('\t');
        if (run.status != 0 || tab == std::string::npos) return nullptr;
        return nlohmann::json::parse(run.out.substr(tab + 1), nullptr, false);
    }
};

TEST_F(EquipmentRouteTest, TheGearIsUpgradedForGoldAndABoatTooDearIsNotBought) {
    const std::string data = m_dir + "/data";
    auto first = game({"--headless", "--input", input("first-session.txt"), "--data-dir", data});
    ASSERT_EQ(first.status, 0) << first.err;
    const long long gold = record(data, "Currency").value("gold", -1LL);
    ASSERT_GT(gold, 0);
    for (const char* key : {"Rod", "FishLine", "Reel"}) EXPECT_EQ(record(data, key).value("tableId", -1), 1) << key;

    auto run = game({"--headless", "--input", input("equipment.txt"), "--data-dir", data});
    ASSERT_EQ(run.status, 0) << run.err;
    for (const char* key : {"Rod", "FishLine", "Reel"}) EXPECT_EQ(record(data, key).value("tableId", -1), 2) << key;
    const long long paid = priceOfRow1("RodTable") + priceOfRow1("FishLineTable") + priceOfRow1("ReelTable");
    ASSERT_GT(paid, 0);
    EXPECT_EQ(record(data, "Currency").value("gold", -1LL), gold - paid);
    // The boat was too dear: still only the first one, equipped.
    const auto boats = record(data, "Boat");
    EXPECT_EQ(boats.value("equipId", -1), 1);
    EXPECT_EQ(boats.value("boatDatas", nlohmann::json::array()).size(), 1u);
    for (const char* shot : {"upgrade-route.png", "equipment-route.png", "equipment-route-closed.png"})
        EXPECT_TRUE(std::filesystem::exists(m_dir + "/" + shot)) << shot;
}

TEST_F(EquipmentRouteTest, AnOptionItemIsBoughtAndEquippedPastItsTutorialByTouch) {
    const std::string data = m_dir + "/data";
    auto first = game({"--headless", "--input", input("first-session.txt"), "--data-dir", data});
    ASSERT_EQ(first.status, 0) << first.err;
    const long long gold = record(data, "Currency").value("gold", -1LL);
    ASSERT_EQ(stepCleared(data, 500), "false");
    int price = -1;
    for (const auto& r : table("OptionItemTable"))
        if (r.is_object() && r.value("id", 0) == 1) price = r.value("price", -1);
    ASSERT_GT(price, 0);
    ASSERT_GE(gold, price);

    auto run = game({"--headless", "--input", input("option-items.txt"), "--data-dir", data});
    ASSERT_EQ(run.status, 0) << run.err;
    // Both steps were passed by their touches: the first row was the one pointed at, not a timeout.
    EXPECT_EQ(stepCleared(data, 500), "true");
    EXPECT_EQ(stepCleared(data, 501), "true");
    for (const std::string& log : {run.out, run.err}) EXPECT_EQ(log.find("is not on screen"), std::string::npos) << log;
    EXPECT_EQ(record(data, "Currency").value("gold", -1LL), gold - price);
    const auto options = record(data, "OptionItem");
    nlohmann::json guard;
    for (const auto& item : options.value("items", nlohmann::json::array()))
        if (item.value("tableId", 0) == 1) guard = item;
    ASSERT_TRUE(guard.is_object()) << options.dump();
    EXPECT_EQ(guard.value("count", -1), 1);
    EXPECT_TRUE(guard.value("isEquip", false));
    for (const char* shot : {"option-route.png", "option-route-hud.png"})
        EXPECT_TRUE(std::filesystem::exists(m_dir + "/" + shot)) << shot;
}

}  // namespace
