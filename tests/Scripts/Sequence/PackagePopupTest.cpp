#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/Analytics/RemoteKeys.h"
#include "Scripts/Sequence/SessionPopupSequences.h"
#include "tests/Scripts/Sequence/PopupFixture.h"

namespace {

using namespace PopupTest;

// The gray whale and leviathan offers of the idle chain.
class PackagePopupTest : public PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        for (const char* path : {eWindow::GraywhalePackageWindow, eWindow::LeviathanPackageWindow})
            Engine::Templates::registerTemplate(path, [path] { return UIWindowTest::makeWindow(path); });
    }
    void TearDown() override {
        for (const char* path : {eWindow::GraywhalePackageWindow, eWindow::LeviathanPackageWindow})
            Engine::Templates::unregisterTemplate(path);
        PopupFixture::TearDown();
    }
    // One run of the chain; the package windows it opened, closed by hand as a player would.
    std::vector<std::string> runIdle() {
        std::vector<std::string> opened;
        if (!SessionPopupSequences::play(idleChain())) return {"<not played>"};
        for (int i = 0; i < 2000 && !idleChain().isFinished(); ++i) {
            frame();
            for (const char* path : {eWindow::GraywhalePackageWindow, eWindow::LeviathanPackageWindow})
                if (auto* w = ui->getWindowByPath<UIGameWindow>(path); w && !w->isClosing()) {
                    opened.push_back(fileName(path));
                    w->onCloseImmediate();
                }
        }
        return opened;
    }
};

TEST_F(PackagePopupTest, EachOfferShowsOnceARunWhileItsSwitchIsOnAndItIsNotTaken) {
    using V = std::vector<std::string>;
    // Switches off (or never answered): nothing.
    EXPECT_EQ(runIdle(), V{});

    GameRemoteConfig::setBool(RemoteKeys::GraywhalePackage, true);
    GameRemoteConfig::setBool(RemoteKeys::LeviathanPackage, true);
    user().userInfo().setIsGetLeviathanPackage(true);
    EXPECT_EQ(runIdle(), V{"UIGraywhalePackageWindow"});
    // Turned down: not again in this run.
    EXPECT_EQ(runIdle(), V{});

    GameRemoteConfig::setBool(RemoteKeys::GraywhalePackage, false);
    user().userInfo().setIsGetLeviathanPackage(false);
    EXPECT_EQ(runIdle(), V{"UILeviathanPackageWindow"});
}

}  // namespace
