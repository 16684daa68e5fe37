/*
 * Checks when the daily reserve window opens and which reserve type it is given. Each test sets
 * the tutorial record and the reserve's end time and reward flag, then calls open(), which clears
 * earlier windows and asks the manager again. A recording window built from a template keeps the
 * type and settings it was opened with, and a null window means the manager chose to open nothing.
 */
#include <gtest/gtest.h>

#include "Scripts/UI/eWindow.h"
#include "Scripts/UI/Window/UIWindowCreateDatas.h"
#include "tests/Scripts/UI/UIWindowFixture.h"
#include "tests/support/UserModuleFixture.h"

namespace {

using eReserveType = UIDailyReserveWindowCreateData::eReserveType;

// Remembers the reserve type it was opened with.
class ReserveWindow : public UIWindowTest::RecordingWindow {
public:
    eReserveType type = eReserveType::AcquireFirst;
    void initialize(Corvex::UIWindowCreateData& createData) override {
        // The pointer form of the cast gives null for other create data, and the type then stays
        // as it was.
        if (auto* data = dynamic_cast<UIDailyReserveWindowCreateData*>(&createData)) type = data->reserveType;
        UIWindowTest::RecordingWindow::initialize(createData);
    }
};

class DailyReserveWindowTest : public UserModuleFixture {
protected:
    void SetUp() override {
        UserModuleFixture::SetUp();
        Engine::Object* canvas = Engine::Object::create("Canvas");
        canvas->setTag(GameUIManager::kRootCanvasTag);
        Engine::RectTransform::ensure(canvas);
        canvas->addComponent<Engine::Canvas>();
        manager = GameUIManager::instance();
        manager->initialize(GameUIManager::kRootCanvasTag);
        Engine::Templates::registerTemplate(eWindow::DailyReserveWindow, [] {
            Engine::Object* o = Engine::Object::create("UIDailyReserveWindow");
            Engine::RectTransform::ensure(o);
            Engine::Object* panel = Engine::Object::create("Panel", o);
            auto* w = o->addComponent<ReserveWindow>();
            // Panel and screen block are wired inside the factory, so each window made from the
            // template has its own.
            w->m_windowTransform = Engine::RectTransform::ensure(panel);
            w->m_screenBlock = Engine::Object::create("ScreenBlock", o);
            return o;
        });
    }
    void TearDown() override {
        Engine::Templates::unregisterTemplate(eWindow::DailyReserveWindow);
        UserModuleFixture::TearDown();
    }
    ReserveWindow* open() {
        // Without this a window left by an earlier call would be found below and pass for a new
        // one.
        manager->removeAllNavigation();
        manager->openDailyReserveWindow();
        return manager->getWindowByPath<ReserveWindow>(eWindow::DailyReserveWindow);
    }

    GameUIManager* manager = nullptr;
};

TEST_F(DailyReserveWindowTest, NothingOpensBeforeTheMainTutorial) {
    EXPECT_EQ(open(), nullptr);
}

TEST_F(DailyReserveWindowTest, ReserveTypeFollowsTheReserveStateWithTheRowSettings) {
    // Step 300 is the gate: with it incomplete, as in the test above, nothing opens.
    user().userTutorial().complete(300);
    UserDailyReserve& reserve = user().userDailyReserve();
    // An empty end time means no reserve has been started; the reward flag alone then decides
    // between AcquireFirst and Reserve.
    reserve.setReserveEndTime("");
    reserve.setIsGetReward(false);
    ReserveWindow* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->type, eReserveType::AcquireFirst);
    EXPECT_FALSE(w->seen.lastWindowDeactive);
    EXPECT_FALSE(w->seen.useBlockTouchToClose);
    EXPECT_TRUE(w->seen.useBlockEscapeKey);
    EXPECT_TRUE(w->seen.useBlur);
    EXPECT_TRUE(w->seen.useOpenEvent);

    reserve.setIsGetReward(true);
    ASSERT_NE(w = open(), nullptr);
    EXPECT_EQ(w->type, eReserveType::Reserve);

    // A reserve running and not yet done: nothing; once done and not taken: Acquire.
    reserve.setIsGetReward(false);
    reserve.setReserveEndTime(text(now() + Engine::TimeSpan::fromHours(1)));
    EXPECT_EQ(open(), nullptr);
    // One hour in the past makes the reserve done, while the reward flag is still false.
    reserve.setReserveEndTime(text(now() - Engine::TimeSpan::fromHours(1)));
    ASSERT_EQ(reserve.isReserveDone(), true);
    ASSERT_NE(w = open(), nullptr);
    EXPECT_EQ(w->type, eReserveType::Acquire);
    reserve.setIsGetReward(true);
    // Done and already taken: nothing is left to offer, so no window.
    EXPECT_EQ(open(), nullptr);
}

}  // namespace
