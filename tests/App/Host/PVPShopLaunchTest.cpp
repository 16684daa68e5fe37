// The PVP shop in the launched game: a player with PVP points opens it on the icon tab (as the lobby and the
// profile window do), touches an icon's buy button and owns it for its points; a relaunch on the same data
// folder reads both back, and the shop shows the icon as owned.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "Content/Scenes/StartScene.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Core/Transform.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/SoftwareRenderer.h"
#include "Engine/Render/SpriteAtlasLoader.h"
#include "Scripts/DataSerialize/Data/UserCurrencyData.h"
#include "Scripts/DataSerialize/Data/UserProfileData.h"
#include "Scripts/DataSerialize/UserDataSerializer.h"
#include "Scripts/DataSerialize/eUserDataKey.h"
#include "Scripts/Game/GameProcessState.h"
#include "Scripts/Scenes/LogoScene.h"
#include "Scripts/Table/ProfileTables.h"
#include "Scripts/UI/GameUIManager.h"
#include "Scripts/UI/LayoutGroup/UIShopUserProfileLayoutGroups.h"
#include "Scripts/UI/UISingleGame/HudSupport.h"
#include "Scripts/UI/Window/UIPVPShopWindow/UIPVPShopWindow.h"
#include "Scripts/UI/eWindow.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserCurrency.h"
#include "Scripts/User/UserInfo.h"
#include "Scripts/User/UserProfile.h"
#include "Scripts/User/UserTutorial.h"
#include "tests/App/Host/LaunchFixture.h"

namespace {

constexpr int kIconId = 4;

class PVPShopLaunchTest : public TestSupport::LaunchFixture {
protected:
    PVPShopLaunchTest() : LaunchFixture("pvpshop") {}
    void SetUp() override {
        LaunchFixture::SetUp();
        Engine::SpriteAtlasLoader::loadAll();
    }
    void TearDown() override {
        Engine::SpriteAtlasLoader::clear();
        LaunchFixture::TearDown();
    }

    // A returning player at the single game's Idle, past the tutorials.
    static void launchToIdle() {
        ASSERT_TRUE(Engine::Scenes::loadScene(kStartSceneName));
        ASSERT_TRUE(runUntil([] { return currentScene<LogoScene>() && currentScene<LogoScene>()->isPlayerLoaded(); }, 30));
        User::instance().userTutorial().completeAll();
        User::instance().userInfo().setIsShowCartoon(true);
        ASSERT_TRUE(runUntil(atIdle, 1500));
        for (int i = 0; i < 60; ++i) frame();  // the HUD's fade-in
    }
    static void relaunch() {
        Engine::Driver::reset();
        resetGameProcessState();
        Engine::Preferences::resetShared();
        GameHost::registerContent();
        Engine::SpriteAtlasLoader::loadAll();
    }
    static UIPVPShopWindow* openShop() {
        UIPVPShopWindowCreateData data;
        data.m_tabType = ePVPShopTab::Icon;
        GameUIManager::instance()->openPVPShopWindow(data);
        for (int i = 0; i < 40; ++i) frame();
        return GameUIManager::instance()->getWindowByPath<UIPVPShopWindow>(eWindow::PVPShopWindow);
    }
    static UIShopUserIconLayoutGroupItem* iconRow(UIPVPShopWindow* w) {
        return w && w->userIconLayoutGroup() ? w->userIconLayoutGroup()->row(kIconId) : nullptr;
    }
    // A finger down and up on the object's centre, as the screen sees it.
    static void tap(Engine::Object* target) {
        ASSERT_NE(target, nullptr);
        ASSERT_TRUE(target->activeInHierarchy()) << target->name();
        const Engine::Vector3 at = target->transform()->position();
        Engine::Input::injectTap({at.x, at.y});
        for (int i = 0; i < 3; ++i) frame();
    }
    // The records as the store in the data folder holds them now.
    static int storedPoints() {
        UserDataSerializer serializer;
        serializer.readData(eUserDataKey::Currency);
        auto record = serializer.getData<UserCurrencyData>(eUserDataKey::Currency);
        return record ? record->pvpPoint : -1;
    }
    static bool storedIcon(int id) {
        UserDataSerializer serializer;
        serializer.readData(eUserDataKey::Profile);
        auto record = serializer.getData<UserProfileData>(eUserDataKey::Profile);
        if (!record) return false;
        for (const auto& icon : record->iconDatas)
            if (icon.iconId == id) return true;
        return false;
    }
    static void shot(const std::string& name) {
        const char* dir = std::getenv("TIDECREST_SHOT_DIR");
        const std::string path = (dir ? std::string(dir) : std::filesystem::temp_directory_path().string()) + "/" + name;
        Engine::SoftwareRenderer::renderFrame();
        EXPECT_TRUE(Engine::SoftwareRenderer::captureScreenshot(path)) << path;
    }
};

TEST_F(PVPShopLaunchTest, AnIconBoughtWithPVPPointsIsStillOwnedAfterARelaunch) {
    launchToIdle();
    const UserIconRow* table = HudSupport::row<UserIconTable>(eTable::UserIcon, kIconId);
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->acquiredType, eAcquireType::Buy);
    const int price = table->point;
    ASSERT_GT(price, 0);
    User::instance().userCurrency().setPVPPoint(price + 55);
    ASSERT_FALSE(User::instance().userProfile().isAcquiredIcon(kIconId));

    UIShopUserIconLayoutGroupItem* row = iconRow(openShop());
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->m_objBuyButton.get(), nullptr);
    tap(row->m_objBuyButton.get());
    EXPECT_EQ(User::instance().userCurrency().pvpPoint(), 55);
    EXPECT_TRUE(User::instance().userProfile().isAcquiredIcon(kIconId));
    EXPECT_TRUE(row->m_objAcquiredButton->activeSelf());
    EXPECT_FALSE(row->m_objBuyButton->activeSelf());
    // Written by the purchase itself, not waiting for the next save of the modules.
    EXPECT_EQ(storedPoints(), 55);
    EXPECT_TRUE(storedIcon(kIconId));
    shot("pvp-shop-launch-bought.png");

    // The relaunch: a fresh engine, the player model read from the same data folder (nothing saved after the
    // purchase but what it wrote itself).
    relaunch();
    launchToIdle();
    EXPECT_EQ(User::instance().userCurrency().pvpPoint(), 55);
    EXPECT_TRUE(User::instance().userProfile().isAcquiredIcon(kIconId));
    row = iconRow(openShop());
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->m_objAcquiredButton->activeSelf());
    EXPECT_FALSE(row->m_objBuyButton->activeSelf());
    shot("pvp-shop-launch-relaunched.png");
}

}  // namespace
