// The profile route (tests/Input/profile.txt) played by the game executable through the mouse's path, after
// the first session on the same data: the HUD's profile button opens the PVP profile window, the icon tab
// and the second (free) icon are touched, the window is closed; the saved profile has the icon, and the
// window and the HUD were drawn.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/App/Input/GameProgramFixture.h"

namespace {

class ProfileRouteTest : public TestSupport::GameProgramFixture {
protected:
    static std::string input(const std::string& name) { return TestSupport::sourceDir() + "/tests/Input/" + name; }
    nlohmann::json record(const std::string& dataDir, const std::string& key) {
        auto run = TestSupport::runTool(m_data, {"saves", "--data-dir", dataDir, "--key", key}, m_dir);
        const auto tab = run.out.find('\t');
        if (run.status != 0 || tab == std::string::npos) return nullptr;
        return nlohmann::json::parse(run.out.substr(tab + 1), nullptr, false);
    }
    // The saved icon id; -1 when the profile was never saved.
    int savedIcon(const std::string& dataDir) {
        const auto profile = record(dataDir, "Profile");
        return profile.is_object() ? profile.value("userIconId", -1) : -1;
    }
};

TEST_F(ProfileRouteTest, TheSecondIconIsChosenFromTheHudsProfileButtonAndSaved) {
    const std::string data = m_dir + "/data";
    auto first = game({"--headless", "--input", input("first-session.txt"), "--data-dir", data});
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_NE(savedIcon(data), 2);

    auto run = game({"--headless", "--input", input("profile.txt"), "--data-dir", data});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(savedIcon(data), 2);
    for (const char* shot : {"profile-route-grade.png", "profile-route-icon.png", "profile-route-closed.png"})
        EXPECT_TRUE(std::filesystem::exists(m_dir + "/" + shot)) << shot;
}

}  // namespace
