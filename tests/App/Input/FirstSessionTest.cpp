// The first session as a person plays it: the shipped route (tests/Input/first-session.txt) played by the
// game executable from an empty data folder, every touch through the mouse's path. After it every step of the
// session is stored as done and was completed once, the first daily reward was taken and the next reserved,
// the caught fish was sold for its price and the idle HUD was drawn; a second launch on the same data starts
// none of the steps again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Render/PngFile.h"
#include "Engine/Render/Texture2D.h"
#include "tests/App/Input/GameProgramFixture.h"

namespace fs = std::filesystem;

namespace {

const std::vector<int> kFirstSessionSteps = {1, 2, 3, 4, 5, 200, 201, 300, 301, 302, 700, 701};

class FirstSessionTest : public TestSupport::GameProgramFixture {
protected:
    static std::string route() { return TestSupport::sourceDir() + "/tests/Input/first-session.txt"; }

    static nlohmann::json table(const std::string& name) {
        std::ifstream in(TestSupport::sourceDir() + "/Content/Data/Table/" + name + ".json");
        return nlohmann::json::parse(in, nullptr, false);
    }
    static const nlohmann::json* row(const nlohmann::json& rows, int id) {
        if (!rows.is_array()) return nullptr;
        for (const auto& r : rows)
            if (r.is_object() && r.value("id", 0) == id) return &r;
        return nullptr;
    }

    // One stored record as JSON (null when it is missing or unreadable).
    nlohmann::json record(const std::string& dataDir, const std::string& key) {
        auto run = TestSupport::runTool(m_data, {"saves", "--data-dir", dataDir, "--key", key}, m_dir);
        const auto tab = run.out.find('\t');
        if (run.status != 0 || tab == std::string::npos) return nullptr;
        return nlohmann::json::parse(run.out.substr(tab + 1), nullptr, false);
    }

    // How often each step's completion was reported to analytics, in order of kFirstSessionSteps.
    static std::vector<int> completions(const std::string& dataDir) {
        std::vector<int> counts(kFirstSessionSteps.size(), 0);
        std::ifstream in(dataDir + "/analytics_events.jsonl");
        std::string line;
        while (std::getline(in, line)) {
            const auto event = nlohmann::json::parse(line, nullptr, false);
            if (!event.is_object()) continue;
            const std::string name = event.value("event", "");
            for (size_t i = 0; i < kFirstSessionSteps.size(); ++i)
                if (name == "EventTutorialComplete_" + std::to_string(kFirstSessionSteps[i])) ++counts[i];
        }
        return counts;
    }
};

TEST_F(FirstSessionTest, TheRoutePlaysEveryStepOnceSellsTheFishAndARelaunchStartsNoStepAgain) {
    const std::string data = m_dir + "/data";
    auto run = game({"--headless", "--input", route(), "--data-dir", data});
    ASSERT_EQ(run.status, 0) << run.err;

    for (int id : kFirstSessionSteps) EXPECT_EQ(stepCleared(data, id), "true") << "step " << id;
    EXPECT_EQ(completions(data), std::vector<int>(kFirstSessionSteps.size(), 1));

    // The one fish caught went into the catalogue and out of the bag again, for its price and the crew's bonus.
    const auto catalogue = record(data, "Catalog");
    ASSERT_TRUE(catalogue.is_object()) << run.err;
    const auto fishIds = catalogue.value("fishIds", std::vector<int>{});
    ASSERT_EQ(fishIds.size(), 1u);
    EXPECT_EQ(record(data, "Carry").value("carryDatas", std::vector<int>{42}), std::vector<int>{});
    const nlohmann::json fishes = table("FishTable"), crews = table("CrewTable"), common = table("CommonTable");
    const auto* fish = row(fishes, fishIds.front());
    const auto* crew = row(crews, 1);  // the crew a new player has
    const auto* defaultGold = row(common, 11);
    ASSERT_TRUE(fish && crew && defaultGold);
    const float price = static_cast<float>(fish->value("price", 0));
    const float rate = crew->value("goldBonusRate", 0.0f);
    const long long sale = static_cast<long long>(std::trunc(price + price * rate));
    EXPECT_GT(sale, 0);
    // The first daily reward (the Reward row of DailyReserve row 1) was taken and tomorrow's reserved.
    const nlohmann::json reserves = table("DailyReserveTable"), rewards = table("RewardTable");
    const auto* firstReserve = row(reserves, 1);
    const auto* firstReward = firstReserve ? row(rewards, firstReserve->value("rewardId", 0)) : nullptr;
    ASSERT_TRUE(firstReward);
    ASSERT_EQ(firstReward->value("rewardType", 0), 1);  // gold
    const auto reserve = record(data, "DailyReserve");
    EXPECT_EQ(reserve.value("curTableId", 0), firstReserve->value("nextId", -1)) << reserve;
    EXPECT_EQ(reserve.value("isGetReward", true), false) << reserve;
    EXPECT_EQ(reserve.value("reserveEndTime", ""), "11/17/2026 04:00:00") << reserve;
    EXPECT_EQ(record(data, "Currency").value("gold", -1LL),
              std::stoll(defaultGold->value("value", "0")) + sale + firstReward->value("maxCount", 0));

    // The route's last step drew the idle HUD.
    std::optional<Engine::Texture2D> shot = Engine::PngFile::read(m_dir + "/first-session.png");
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width(), 1080);

    // A relaunch: taps where the steps took them would complete a step that started again.
    write("again.txt",
          "700 down 360 640\n704 up\n"
          "1160 down 360 640\n1164 up\n"
          "1500 down 360 640\n1504 up\n");
    auto again = game({"--headless", "--input", "again.txt", "--data-dir", data});
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(completions(data), std::vector<int>(kFirstSessionSteps.size(), 1));
    for (int id : kFirstSessionSteps) EXPECT_EQ(stepCleared(data, id), "true") << "step " << id;
}

}  // namespace
