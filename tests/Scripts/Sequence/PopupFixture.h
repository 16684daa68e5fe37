#pragma once
// The single game's session popups in a test: the player model on a fresh store with the game tables and
// strings, a hand-moved tamper-resistant clock from Friday 2025-03-07 09:00 UTC, the window manager over a
// root canvas with every window the chains open built in code, and a current single game whose idle chain
// comes from the game manager. run() steps frames, lets toasts close on their own and closes any other
// window after a short look, keeping the order in which windows showed.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Corvex/Sequence/SequenceManager.h"
#include "Engine/Net/HttpClient.h"
#include "Engine/Time/ClockSource.h"
#include "Engine/Time/TrustedClock.h"
#include "Scripts/DataSerialize/Data/UserCatalogData.h"
#include "Scripts/DataSerialize/Data/UserInfoData.h"
#include "tests/support/FishingFlowStandIn.h"
#include "Scripts/Services/GameRemoteConfig.h"
#include "Scripts/Local/LocalManager.h"
#include "Scripts/Scheduler/GameSchedulerManager.h"
#include "Scripts/UI/eWindow.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserModules.h"
#include "tests/Scripts/UI/UIWindowFixture.h"
#include "tests/support/SaveStoreFixture.h"
#include "tests/support/TestSupport.h"

namespace PopupTest {

struct Shown {
    std::string window;  // file name of the window
    std::string text;    // a toast's text, empty for other windows
    bool operator==(const Shown&) const = default;
};
inline std::ostream& operator<<(std::ostream& out, const Shown& s) { return out << s.window << " '" << s.text << "'"; }

class PopupFixture : public TestSupport::SaveStoreFixture {
protected:
    // No tutorial or loading while a test installs none of its own.
    FishingFlowStandIn m_neutralFlow;
    static constexpr float kFrame = 1.0f / 30.0f;
    static inline const std::vector<std::string> kWindows = {
        eWindow::ToastWindow,      eWindow::ImageToastWindow,  eWindow::NewbiePackageWindow,
        eWindow::MoreGameWindow,   eWindow::ObserveMapWindow,  eWindow::UIHatcheryEventWindow,
        eWindow::SuccessWindow,    eWindow::DailyReserveWindow,
    };

    void SetUp() override {
        SaveStoreFixture::SetUp();
        TestSupport::loadGameTablesOnce();
        m_clock = std::make_shared<Engine::ManualClockSource>(
            *Engine::DateTime::fromParts(2025, 3, 7, 9, 0, 0, 0, Engine::DateTimeKind::Utc));
        Engine::Clocks::setSource(m_clock);
        Engine::TrustedClock::reset();
        Engine::Network::overrideReachability(Engine::eNetworkReachability::ReachableViaLocalAreaNetwork);
        GameRemoteConfig::clear();
        GameSchedulerManager::instance()->Initialize();
        User::instance().initialize();
        UserCatalogData::Data catalog;
        UserInfoData::Data info;
        User::instance().userCatalog().setData(&catalog);
        User::instance().userInfo().setData(&info);
        User::instance().userInfo().setIsShowedOneShotNewbiePackage(false);  // this run's, never stored
        User::instance().userInfo().setCanOpenMoreGameWindow(false);
        User::instance().userTutorial().completeAll();
        // The player model lives for the process: the maps start as a new player's, on map 1.
        User::instance().userMap().initialize();
        User::instance().userMap().setCurMapId(1);
        static const std::string strings = [] {
            std::ifstream in(TestSupport::sourceDir() + "/Content/Data/Table/StringTable.json");
            std::ostringstream text;
            text << in.rdbuf();
            return text.str();
        }();
        LocalManager::instance()->loadJson(strings);

        Engine::Scenes::registerScene("SingleGame", [] {});
        Engine::Scenes::loadScene("SingleGame");
        Engine::Object* canvas = Engine::Object::create("Canvas");
        canvas->setTag(GameUIManager::kRootCanvasTag);
        Engine::RectTransform::ensure(canvas);
        canvas->addComponent<Engine::Canvas>();
        ui = GameUIManager::instance();
        ui->initialize(GameUIManager::kRootCanvasTag);
        for (const auto& path : kWindows)
            Engine::Templates::registerTemplate(path, [path] { return UIWindowTest::makeWindow(path); });

        Engine::Object* gameObject = Engine::Object::create("Game");
        auto* game = gameObject->addComponent<UIWindowTest::TestGame>();
        game->setUI(gameObject->addComponent<UIWindowTest::TestHud>());
        manager = GameManager::instance();
        manager->setGame(eGameType::Single, game);
        manager->fishingSuccessCount = 0;
        // Nothing from the login gauge unless a test asks for it.
        takeLoginReward();
        // Nor from the daily reserve: tomorrow's reward is reserved.
        User::instance().userDailyReserve().reserveNotify();
    }
    void TearDown() override {
        for (const auto& path : kWindows) Engine::Templates::unregisterTemplate(path);
        GameRemoteConfig::clear();
        Engine::Network::clearOverride();
        GameSchedulerManager::instance()->Dispose();
        Engine::TrustedClock::reset();
        Engine::Clocks::setSource(nullptr);
        SaveStoreFixture::TearDown();
    }

    static User& user() { return User::instance(); }
    static void takeLoginReward() {
        auto& login = User::instance().userContinuousLoginBait();
        while (!login.isGetReward()) login.doneLogin();
    }
    Corvex::Sequence& idleChain() { return manager->playerIdlePopupSequence(); }
    Corvex::Sequence& eventMapChain() { return manager->eventMapPopupSequence(); }
    void advance(double seconds) { m_clock->advance(Engine::TimeSpan::fromSeconds(seconds)); }

    static std::string fileName(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }
    // Windows that showed since the last call, in order.
    std::vector<Shown> takeShown() { return std::exchange(m_shown, {}); }

    void frame() {
        Engine::Driver::step(kFrame);
        for (const auto& path : kWindows) {
            auto* window = ui->getWindowByPath<UIGameWindow>(path);
            if (!window) continue;
            auto& age = m_age[path];
            if (age == 0) {
                auto* toast = dynamic_cast<UIToastWindow*>(window);
                Engine::Text* text = toast ? toast->m_desc.get() : nullptr;
                m_shown.push_back({fileName(path), text ? text->text() : std::string()});
            }
            // A player looks at a window for a moment, then closes it; toasts close on their own.
            if (++age == 10 && closesByHand && !dynamic_cast<UIToastWindow*>(window)) window->onClose();
        }
        for (const auto& path : kWindows)
            if (!ui->getWindowByPath<UIGameWindow>(path)) m_age[path] = 0;
    }
    // Frames until the chain has finished (true) or `limit` frames have gone.
    bool runChain(Corvex::Sequence& chain, int limit = 2000) {
        for (int i = 0; i < limit; ++i) {
            if (chain.isFinished()) return true;
            frame();
        }
        return chain.isFinished();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }

    GameUIManager* ui = nullptr;
    GameManager* manager = nullptr;
    bool closesByHand = true;

private:
    std::shared_ptr<Engine::ManualClockSource> m_clock;
    std::vector<Shown> m_shown;
    std::map<std::string, int> m_age;
};

}  // namespace PopupTest
