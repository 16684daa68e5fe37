#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "Corvex/Message/FrameMsgManager.h"
#include "Engine/Core/Driver.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "tests/support/EngineFixture.h"

using Corvex::Msg;

namespace {

struct GameQueue : Corvex::FrameMsgManager<GameQueue> {
    using FrameMsgManager::Dispose;
};

class FrameMsgManagerTest : public TestSupport::EngineFixture {
protected:
    // A message that writes its name when it runs.
    struct Note : Msg {
        Note(FrameMsgManagerTest& t, std::string name, float delay = 0, std::function<void()> also = {})
            : Msg(0, delay), m_test(t), m_name(std::move(name)), m_also(std::move(also)) {}
        void action() override {
            m_test.ran.push_back(m_name);
            if (m_also) m_also();
        }
        FrameMsgManagerTest& m_test;
        std::string m_name;
        std::function<void()> m_also;
    };

    void add(std::string name, float delay = 0, std::function<void()> also = {}) {
        GameQueue::instance()->addMsg(std::make_shared<Note>(*this, std::move(name), delay, std::move(also)));
    }

    std::vector<std::string> ran;
};

TEST_F(FrameMsgManagerTest, BudgetPacesMessagesWithoutWarningBelowThreeBudgets) {
    Engine::LogCapture cap;
    GameQueue::instance()->initialize(2);
    for (auto n : {"1", "2", "3", "4", "5"}) add(n);
    Engine::Driver::step();
    EXPECT_EQ(ran, (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(GameQueue::instance()->msgCount(), 3u);
    Engine::Driver::step();
    EXPECT_EQ(ran.size(), 4u);
    Engine::Driver::step();
    EXPECT_EQ(ran, (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(cap.count(Engine::LogType::Warning), 0);
}

TEST_F(FrameMsgManagerTest, BacklogOfThreeBudgetsWarns) {
    Engine::LogCapture cap;
    GameQueue::instance()->initialize(1);
    for (auto n : {"1", "2", "3", "4"}) add(n);
    Engine::Driver::step();
    EXPECT_TRUE(cap.contains(Engine::LogType::Warning, "Over kelta msg count 3, oneTimeProcessCount 1"));
    Engine::Driver::step();
    EXPECT_EQ(cap.count("Over kelta msg count"), 1);  // 2 left: below 3
}

TEST_F(FrameMsgManagerTest, DelaysCountGameTime) {
    GameQueue::instance()->initialize(10);
    add("late", 1.5f);
    add("now");
    Engine::Driver::step(0.1f);
    EXPECT_EQ(ran, std::vector<std::string>{"now"});
    EXPECT_EQ(GameQueue::instance()->msgCount(), 0u);

    Engine::Time::setTimeScale(0);
    for (int i = 0; i < 30; ++i) Engine::Driver::step(0.5f);
    EXPECT_EQ(ran.size(), 1u);  // no game time passes at scale 0

    Engine::Time::setTimeScale(1);
    Engine::Driver::run(13, 0.1f);
    EXPECT_EQ(ran.size(), 1u);
    Engine::Driver::run(3, 0.1f);
    EXPECT_EQ(ran, (std::vector<std::string>{"now", "late"}));
}

TEST_F(FrameMsgManagerTest, DisposeDropsWaitingDelays) {
    GameQueue::instance()->initialize(10);
    add("delayed", 0.5f);
    Engine::Driver::step();
    add("queued");
    GameQueue::instance()->Dispose();
    Engine::Driver::run(60, 0.1f);
    EXPECT_TRUE(ran.empty());
}

TEST_F(FrameMsgManagerTest, MessageAddedFromActionRunsBehindTheOthers) {
    GameQueue::instance()->initialize(10);
    add("a", 0, [this] { add("c"); });
    add("b");
    Engine::Driver::step();
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(FrameMsgManagerTest, FailingOrEmptyMessageIsLoggedOnceAndDropped) {
    Engine::LogCapture cap;
    GameQueue::instance()->initialize(1);
    add("x", 0, [] { throw std::runtime_error("action failed"); });
    GameQueue::instance()->addMsg(nullptr);
    add("after");
    Engine::Driver::run(5);
    EXPECT_EQ(ran, (std::vector<std::string>{"x", "after"}));
    EXPECT_EQ(cap.count(Engine::LogType::Exception), 1);
    EXPECT_EQ(cap.count("Dropped an empty message"), 1);
    EXPECT_EQ(GameQueue::instance()->msgCount(), 0u);
}

TEST_F(FrameMsgManagerTest, MessagesFromWorkerThreadsRunExactlyOnce) {
    GameQueue::instance()->initialize(50);
    std::atomic<int> count{0};
    struct Count : Msg {
        explicit Count(std::atomic<int>& c) : m_c(c) {}
        void action() override { ++m_c; }
        std::atomic<int>& m_c;
    };
    auto* queue = GameQueue::instance();
    std::vector<std::thread> workers;
    for (int t = 0; t < 4; ++t)
        workers.emplace_back([queue, &count] {
            for (int i = 0; i < 250; ++i) queue->addMsg(std::make_shared<Count>(count));
        });
    for (int i = 0; i < 10; ++i) Engine::Driver::step();
    for (auto& w : workers) w.join();
    Engine::Driver::runUntil([&] { return queue->msgCount() == 0; }, 100);
    EXPECT_EQ(count.load(), 1000);
}

}  // namespace
