// The hatchery route (tests/Input/hatchery.txt) played by the game executable through the mouse's path,
// after the first session on the same data: the hatchery from the HUD's button, a feed with nothing to feed
// (only its toast, no use taken), the tips, the mating window and the exit back to the single game.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/App/Input/GameProgramFixture.h"

namespace {

class HatcheryRouteTest : public TestSupport::GameProgramFixture {
protected:
    static std::string input(const std::string& name) { return TestSupport::sourceDir() + "/tests/Input/" + name; }
    nlohmann::json record(const std::string& dataDir, const std::string& key) {
        auto run = TestSupport::runTool(m_data, {"saves", "--data-dir", dataDir, "--key", key}, m_dir);
        const auto tab = run.out.find('\t');
        if (run.status != 0 || tab == std::string::npos) return nullptr;
        return nlohmann::json::parse(run.out.substr(tab + 1), nullptr, false);
    }
};

TEST_F(HatcheryRouteTest, TheHatcheryFromTheHudItsWindowsAndBackToTheSingleGame) {
    const std::string data = m_dir + "/data";
    auto first = game({"--headless", "--input", input("first-session.txt"), "--data-dir", data});
    ASSERT_EQ(first.status, 0) << first.err;

    auto run = game({"--headless", "--input", input("hatchery.txt"), "--data-dir", data});
    ASSERT_EQ(run.status, 0) << run.err;
    // Nothing grows in a new player's hatchery: the feed only said so.
    const auto hatchery = record(data, "Hatchery");
    ASSERT_TRUE(hatchery.is_object()) << hatchery;
    EXPECT_EQ(hatchery.value("feedCount", -1), 5) << hatchery;
    EXPECT_EQ(hatchery.value("entertainCount", -1), 3) << hatchery;
    for (const char* shot : {"hatchery-route.png", "hatchery-route-feed.png", "hatchery-route-tips.png",
                             "hatchery-route-mating.png", "hatchery-route-back.png"})
        EXPECT_TRUE(std::filesystem::exists(m_dir + "/" + shot)) << shot;
}

}  // namespace
