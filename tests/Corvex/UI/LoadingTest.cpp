/*
 * Plays loading screens frame by frame and compares a journal of what happened with the exact
 * order expected. The fixture's start hands a record of steps to the manager, which builds the
 * screen from a registered template and puts it under the canvas. The screen, the steps and the
 * callbacks all write to the same journal, so one comparison covers the order between them. Show
 * and hide each wait for a frame, so the number of frames a test runs decides where in the
 * sequence it stops.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Corvex/UI/Loading/LoadingContainer.h"
#include "Corvex/UI/Loading/LoadingItem.h"
#include "Corvex/UI/Loading/UILoading.h"
#include "Corvex/UI/Loading/UILoadingManager.h"
#include "Engine/Core/Driver.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Resources/Template.h"
#include "Engine/UI/Canvas.h"
#include "tests/support/EngineFixture.h"

namespace {

using Engine::Object;
using Names = std::vector<std::string>;

// Points at the running fixture's journal between SetUp and TearDown. The screen is built by a
// template and gets no reference to the fixture, so it writes through this pointer, without a null
// check; no screen may run outside that span.
std::vector<std::string>* g_journal = nullptr;

// A screen that writes its show, progress and hide into the journal.
class JournalLoading : public Corvex::UILoading {
protected:
    void setProgress(int index, float progress) override {
        // The text is cut to four characters, not rounded: one third prints as 0.333333 and is
        // logged as "0.33".
        g_journal->push_back("progress " + std::to_string(index) + " " + std::to_string(progress).substr(0, 4));
    }
    Engine::Routine coShow() override {
        g_journal->push_back("show");
        co_await Engine::nextFrame();
    }
    Engine::Routine coHide() override {
        g_journal->push_back("hide");
        co_await Engine::nextFrame();
    }
};

class LoadingManager : public Corvex::UILoadingManager<LoadingManager> {
public:
    std::string getPath() const override { return "UI/UILoading"; }
};

// A step that reports what the test tells it to, when it tells it.
class ManualStep : public Corvex::LoadingItem {
public:
    void run(const ProgressCallback& callback) override {
        g_journal->push_back("run manual");
        // Keeping the callback leaves the step unfinished until the test itself reports 1.
        report = callback;
    }
    ProgressCallback report;
};

class LoadingTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        g_journal = &journal;
        Engine::Scenes::registerScene("UI", [] {});
        Engine::Scenes::loadScene("UI");
        // The manager looks a screen up under getPath(), a slash and the name given to start, so
        // this key must match both "UI/UILoading" and "UILoadingTest".
        Engine::Templates::registerTemplate("UI/UILoading/UILoadingTest", [] {
            Object* o = Object::create("UILoadingTest");
            o->addComponent<JournalLoading>();
            return o;
        });
        Object* canvas = Object::create("LoadingCanvas");
        manager = LoadingManager::instance();
        manager->setCanvas(canvas->addComponent<Engine::Canvas>());
    }
    void TearDown() override {
        Engine::Templates::unregisterTemplate("UI/UILoading/UILoadingTest");
        // The engine goes down before the journal pointer is cleared, so a screen still alive at
        // that point has somewhere to write.
        EngineFixture::TearDown();
        g_journal = nullptr;
    }

    // Steps run in the order given here. With allowHide false the screen stays up after its last
    // step until it is forced to finish.
    std::shared_ptr<Corvex::UILoadingCreateData> record(std::vector<std::shared_ptr<Corvex::LoadingItem>> steps,
                                                        bool allowHide = true) {
        auto data = std::make_shared<Corvex::UILoadingCreateData>();
        data->allowHide = allowHide;
        data->doneCallback = [this] { journal.push_back("done"); };
        for (auto& s : steps) data->container->add(s);
        return data;
    }
    std::shared_ptr<Corvex::LoadingItem> action(std::string name) {
        return std::make_shared<Corvex::LoadingItemAction>([this, name] { journal.push_back("run " + name); });
    }
    JournalLoading* start(std::shared_ptr<Corvex::UILoadingCreateData> data) {
        return manager->start<JournalLoading>("UILoadingTest", std::move(data));
    }

    std::vector<std::string> journal;
    LoadingManager* manager = nullptr;
};

TEST_F(LoadingTest, TwoStepsReportHalfThenOneThenHideAndDispose) {
    auto* screen = start(record({action("a"), action("b")}));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->object()->parent(), manager->getCanvas()->object());
    EXPECT_EQ(manager->loadingCount(), 1);
    // The reference turns false once the object is destroyed, so the wait can test it safely where
    // the raw screen pointer would dangle.
    Engine::Ref<Object> object = screen->object();
    ASSERT_TRUE(Engine::Driver::runUntil([&] { return !object; }, 10));
    // Progress is the number of finished steps over all steps: 1 of 2 gives 0.50, then 2 of 2
    // gives 1.00. The done callback comes after the hide.
    EXPECT_EQ(journal, (Names{"show", "run a", "progress 0 0.50", "run b", "progress 1 1.00", "hide", "done"}));
    EXPECT_EQ(manager->loadingCount(), 0);
    EXPECT_FALSE(manager->contains("UILoadingTest"));
}

TEST_F(LoadingTest, OnlyAReportOfOneMovesTheProgress) {
    auto step = std::make_shared<ManualStep>();
    auto* screen = start(record({step, action("b")}));
    Engine::Driver::run(2);
    ASSERT_TRUE(step->report);
    // Values below 1 are not passed on as partial progress: the screen stays at 0 and the second
    // step does not start.
    step->report(0.3f);
    step->report(0.7f);
    Engine::Driver::run(3);
    EXPECT_FLOAT_EQ(screen->progress(), 0.0f);
    EXPECT_EQ(journal, (Names{"show", "run manual"}));
    step->report(1.0f);
    Engine::Driver::step();
    // One frame after the report, the rest of the steps have run and the hide has begun. "done" is
    // not there yet because coHide still waits for its frame.
    EXPECT_EQ(journal, (Names{"show", "run manual", "progress 0 0.50", "run b", "progress 1 1.00", "hide"}));
}

TEST_F(LoadingTest, EmptyContainerShowsHidesAndFinishes) {
    start(record({}));
    Engine::Driver::run(5);
    // No steps means no progress entry at all, yet the screen still goes through show, hide and
    // done.
    EXPECT_EQ(journal, (Names{"show", "hide", "done"}));
    EXPECT_EQ(manager->loadingCount(), 0);
}

TEST_F(LoadingTest, ImmediateForceDoneRunsBothCallbacksAndSkipsTheRest) {
    auto step = std::make_shared<ManualStep>();
    start(record({action("a"), step, action("c")}));
    Engine::Driver::run(2);
    // The immediate form leaves out the hide. The record's done callback runs first and the one
    // passed here second.
    manager->forceDone("UILoadingTest", true, [this] { journal.push_back("cb"); });
    // The step still holds its callback after the screen was cut off. Reporting through it must
    // neither add progress nor start step "c".
    step->report(1.0f);  // late report of the cut step
    Engine::Driver::run(5);
    EXPECT_EQ(journal, (Names{"show", "run a", "progress 0 0.33", "run manual", "done", "cb"}));
    EXPECT_EQ(manager->loadingCount(), 0);
}

TEST_F(LoadingTest, ForceDoneFromInsideAStepStopsTheRemainingSteps) {
    auto cut = std::make_shared<Corvex::LoadingItemAction>([this] {
        journal.push_back("run cut");
        // This call arrives while the step is still running. The cut step then logs no progress
        // and the next one never starts, but the hide still plays because the call is not
        // immediate.
        manager->forceDone("UILoadingTest", false, [this] { journal.push_back("cb"); });
    });
    start(record({cut, action("never")}));
    Engine::Driver::run(6);
    EXPECT_EQ(journal, (Names{"show", "run cut", "hide", "done", "cb"}));
}

TEST_F(LoadingTest, ForceDoneAfterTheAutomaticHideIsIgnored) {
    auto* screen = start(record({action("a")}));
    // Stops when the hide has begun but "done" has not been logged, the moment at which a forced
    // finish could compete with the automatic one.
    ASSERT_TRUE(Engine::Driver::runUntil([&] { return journal.back() == "hide"; }, 10));
    bool ran = false;
    // Both forms are dropped along with their callbacks, and the hide already under way delivers
    // the single "done".
    screen->forceDone(false, [&] { ran = true; });
    screen->forceDone(true, [&] { ran = true; });
    Engine::Driver::run(3);
    EXPECT_FALSE(ran);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "done"), 1);
}

TEST_F(LoadingTest, ScreenWithoutAllowHideWaitsForForceDone) {
    start(record({action("a")}, false));
    Engine::Driver::run(20);
    // Progress is full, but 20 frames later the screen is still up.
    EXPECT_EQ(journal, (Names{"show", "run a", "progress 0 1.00"}));
    EXPECT_TRUE(manager->contains("UILoadingTest"));
    manager->forceDone("UILoadingTest", false);
    // The repeated request in the same frame must not lead to a second "done".
    manager->forceDone("UILoadingTest", false);
    Engine::Driver::run(3);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "done"), 1);
    EXPECT_FALSE(manager->contains("UILoadingTest"));
}

TEST_F(LoadingTest, OneScreenPerNameAndBadRequestsGiveNone) {
    EXPECT_NE(start(record({action("a")})), nullptr);
    // A name in use gives nullptr, not the screen that is already running.
    EXPECT_EQ(start(record({action("b")})), nullptr);
    Engine::LogCapture log;
    EXPECT_EQ(manager->start<JournalLoading>("Other", nullptr), nullptr);
    EXPECT_TRUE(log.contains("Failed start(Other), UILoadingCreateData is null"));
    auto noContainer = record({});
    noContainer->container.reset();
    EXPECT_EQ(manager->start<JournalLoading>("Other", noContainer), nullptr);
    EXPECT_TRUE(log.contains("LoadingContainer is null"));
    EXPECT_EQ(manager->start<JournalLoading>("Missing", record({})), nullptr);
    EXPECT_TRUE(log.contains("UI/UILoading/Missing is not found"));
    // Only the first screen counts; the refused starts leave no entry behind.
    EXPECT_EQ(manager->loadingCount(), 1);

    // A name starts again once its screen is gone.
    Engine::Driver::run(6);
    EXPECT_NE(start(record({})), nullptr);
    // No screen has this name, so the callback is dropped and not run.
    manager->forceDone("Nowhere", true, [&] { journal.push_back("never"); });
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "never"), 0);
}

TEST(LoadingContainerTest, StepsRunInOrderAndMissingStepsReportDone) {
    Engine::LogCapture log;
    std::vector<std::string> ran;
    std::vector<float> reports;
    Corvex::LoadingContainer container;
    container.add(std::make_shared<Corvex::LoadingItemAction>([&] { ran.push_back("action"); }));
    container.add(std::make_shared<Corvex::LoadingItemFunc>([&] {
        ran.push_back("func");
        return 0.25f;
    }));
    container.add(nullptr);
    container.add(std::make_shared<Corvex::LoadingItemLoadScene>("Aquarium", nullptr));
    // The null item is logged but still takes a place, so the indexes of later items do not shift.
    EXPECT_EQ(container.itemCount(), 4);
    EXPECT_TRUE(log.contains("Assertion failed: item is null"));

    // Runs all items in one call without waiting for a report of 1: the function's 0.25 does not
    // hold back the items after it. The null item reports 1 in its place.
    container.run([&](float p) { reports.push_back(p); });
    EXPECT_EQ(ran, (std::vector<std::string>{"action", "func"}));
    EXPECT_EQ(reports, (std::vector<float>{1.0f, 0.25f, 1.0f}));  // the base scene step reports nothing
    container.run(-1, [&](float p) { reports.push_back(p); });
    container.run(9, nullptr);
    EXPECT_TRUE(log.contains("Assertion failed: Invalid item index -1"));

    // Without a progress callback the function is not run; an empty action still completes.
    Corvex::LoadingItemFunc func([&] {
        ran.push_back("func again");
        return 1.0f;
    });
    func.run(nullptr);
    // An action without a function logs an assertion but still reports 1, so a sequence that waits
    // for this step can go on.
    Corvex::LoadingItemAction empty(nullptr);
    bool done = false;
    empty.run([&](float p) { done = p >= 1.0f; });
    EXPECT_EQ(ran.size(), 2u);
    EXPECT_TRUE(done);
    EXPECT_TRUE(log.contains("Assertion failed: runCallback is null"));
}

}  // namespace
