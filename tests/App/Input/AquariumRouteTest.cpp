// The aquarium route (tests/Input/aquarium.txt) played by the game executable through the mouse's path, after
// the first session on the same data: the aquarium from the HUD, its tips, a screenshot stored in the data
// folder and shared, and the exit back to the single game.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/App/Input/GameProgramFixture.h"

namespace {

class AquariumRouteTest : public TestSupport::GameProgramFixture {
protected:
    static std::string input(const std::string& name) { return TestSupport::sourceDir() + "/tests/Input/" + name; }
    static std::string readAll(const std::string& path) {
        std::ifstream in(path);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(AquariumRouteTest, TheHudsAquariumButtonTipsAScreenshotAndTheExit) {
    const std::string data = m_dir + "/data";
    auto first = game({"--headless", "--input", input("first-session.txt"), "--data-dir", data});
    ASSERT_EQ(first.status, 0) << first.err;
    ASSERT_FALSE(std::filesystem::exists(data + "/Screenshot_Tidecrest.png"));

    auto run = game({"--headless", "--input", input("aquarium.txt"), "--data-dir", data});
    ASSERT_EQ(run.status, 0) << run.err;
    // The picture is a PNG of the whole screen, and its share was asked for.
    const std::string picture = readAll(data + "/Screenshot_Tidecrest.png");
    ASSERT_GT(picture.size(), 8u);
    EXPECT_EQ(picture.substr(1, 3), "PNG");
    EXPECT_NE(readAll(data + "/analytics_events.jsonl").find("EventShareScreenShot"), std::string::npos);
    for (const char* shot : {"aquarium-route.png", "aquarium-route-tip.png", "aquarium-route-photo.png", "aquarium-route-back.png"})
        EXPECT_TRUE(std::filesystem::exists(m_dir + "/" + shot)) << shot;
}

}  // namespace
