// The PVP profile of a launched game: the HUD's profile button opens the profile window, an owned icon chosen
// there shows on the button at once, and after a relaunch (nothing else saved the profile in between) the
// choice is still the player's and the button shows it again.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "Content/Scenes/StartScene.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Input/Input.h"
#include "Engine/Net/CloudDatabase.h"
#include "Engine/Render/SoftwareRenderer.h"
#include "Engine/Render/SpriteAtlasLoader.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/Scenes/LogoScene.h"
#include "Scripts/UI/FishingButton/UIFishingButton.h"
#include "Scripts/UI/GameUIManager.h"
#include "Scripts/UI/LayoutGroup/UIUserProfileLayoutGroups.h"
#include "Scripts/UI/Profile/UILobbyUserProfile.h"
#include "Scripts/UI/Profile/UIUserProfile.h"
#include "Scripts/UI/UISingleGame/UISingleGameBottom.h"
#include "Scripts/UI/Window/UIPVPUserProfileWindow/UIPVPUserProfileWindow.h"
#include "Scripts/UI/eWindow.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserDailyReserve.h"
#include "Scripts/User/UserModules.h"
#include "Scripts/User/UserProfile.h"
#include "tests/App/Host/CatchLaunchFixture.h"

namespace {

class ProfileLaunchTest : public TestSupport::CatchLaunchFixture {
protected:
    ProfileLaunchTest() : CatchLaunchFixture("profilelaunch") {}

    void SetUp() override {
        LaunchFixture::SetUp();
        Engine::SpriteAtlasLoader::loadAll();
    }
    void TearDown() override {
        Engine::SpriteAtlasLoader::clear();
        LaunchFixture::TearDown();
    }

    // A returning player at the single game's Idle: past the tutorials and the comic, on the first map.
    static void launchToIdle() {
        ASSERT_TRUE(Engine::Scenes::loadScene(kStartSceneName));
        ASSERT_TRUE(runUntil([] { return currentScene<LogoScene>() && currentScene<LogoScene>()->isPlayerLoaded(); }, 30));
        User::instance().userMap().setCurMapId(1);
        User::instance().userTutorial().completeAll();
        User::instance().userInfo().setIsShowCartoon(true);
        // A returning player has booked tomorrow's daily reward: no daily reserve window at idle.
        User::instance().userDailyReserve().reserveNotify();
        ASSERT_TRUE(runUntil(atIdle, 1500));
        ASSERT_TRUE(runUntil([] { return inState(State::Idle); }, 60));
        for (int i = 0; i < 60; ++i) frame();  // the HUD's fade-in
    }
    static void relaunch() {
        Engine::Driver::reset();
        Engine::CloudDatabase::setShared(nullptr);
        Engine::Preferences::resetShared();
        GameHost::registerContent();
    }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // A finger down and up on the middle of the object's rect, as the screen sees it.
    static void tap(Engine::Object* target) {
        ASSERT_NE(target, nullptr);
        ASSERT_TRUE(target->activeInHierarchy()) << target->name();
        auto* rect = target->getComponent<Engine::RectTransform>();
        ASSERT_NE(rect, nullptr);
        const auto corners = rect->worldCorners();
        Engine::Input::injectTap({(corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f});
        frames(2);
    }
    static UILobbyUserProfile* hudProfile() {
        auto* bottom = Engine::Object::findFirstObjectOfType<UISingleGameBottom>(true);
        if (!bottom || !bottom->m_lobbyUserProfileButton) return nullptr;
        return bottom->m_lobbyUserProfileButton->getComponent<UILobbyUserProfile>();
    }
    static std::string hudIcon() {
        UILobbyUserProfile* hud = hudProfile();
        UIUserProfile* picture = hud ? hud->userProfile() : nullptr;
        return picture && picture->userIcon() ? picture->userIcon()->object()->name() : "<none>";
    }
    static void shot(const std::string& name) {
        const char* dir = std::getenv("TIDECREST_SHOT_DIR");
        const std::string path = (dir ? std::string(dir) : std::filesystem::temp_directory_path().string()) + "/" + name;
        Engine::SoftwareRenderer::renderFrame();
        EXPECT_TRUE(Engine::SoftwareRenderer::captureScreenshot(path)) << path;
    }
};

TEST_F(ProfileLaunchTest, AnIconChosenFromTheHudsProfileButtonShowsThereAndStaysChosenAfterARelaunch) {
    launchToIdle();
    UserProfile& profile = User::instance().userProfile();
    ASSERT_EQ(profile.userIconId, 1);
    ASSERT_NE(hudProfile(), nullptr);
    EXPECT_EQ(hudIcon(), "UserIcon_0001");

    tap(hudProfile()->object());
    frames(30);
    auto* window = GameUIManager::instance()->getWindowByPath<UIPVPUserProfileWindow>(eWindow::PVPUserProfileWindow);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->m_uiTab->selectTabItemId(), 0);
    tap(window->object()->findChild("Panel/Tabs/Icon"));
    frames(30);
    ASSERT_EQ(window->m_uiTab->selectTabItemId(), 1);
    UILayoutGroupItem* second = nullptr;
    for (UILayoutGroupItem* item : window->m_iconPanel->m_iconLayoutGroup->items())
        if (auto* icon = dynamic_cast<UIUserIconLayoutGroupItem*>(item); icon && icon->userIconId() == 2) second = item;
    ASSERT_NE(second, nullptr);
    tap(second->object());
    EXPECT_EQ(profile.userIconId, 2);
    EXPECT_EQ(hudIcon(), "UserIcon_0002");
    window->back();
    frames(30);
    ASSERT_FALSE(GameUIManager::instance()->isOpenedByPath(eWindow::PVPUserProfileWindow));
    shot("profile-launch-hud.png");

    relaunch();
    launchToIdle();
    EXPECT_EQ(User::instance().userProfile().userIconId, 2);
    EXPECT_EQ(hudIcon(), "UserIcon_0002");
}

}  // namespace
