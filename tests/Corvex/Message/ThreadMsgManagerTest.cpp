#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "Corvex/Message/ThreadMsgManager.h"
#include "Engine/Core/Log.h"

using Corvex::Msg;

namespace {

struct CallMsg : Msg {
    explicit CallMsg(std::function<void()> fn, float delay = 0) : Msg(0, delay), m_fn(std::move(fn)) {}
    void action() override { m_fn(); }
    std::function<void()> m_fn;
};

struct WorkerQueue : Corvex::ThreadMsgManager<WorkerQueue> {};

TEST(ThreadMsgManager, BudgetOrderBacklogAndFailures) {
    Engine::LogCapture cap;
    auto& q = WorkerQueue::instance();
    q.initialize(1);
    std::vector<int> ran;
    q.addMsg(std::make_shared<CallMsg>([&] { ran.push_back(1); }, 5.0f));  // delay ignored here
    q.addMsg(std::make_shared<CallMsg>([&] { throw std::runtime_error("bad message"); }));
    q.addMsg(nullptr);
    q.addMsg(std::make_shared<CallMsg>([&] { ran.push_back(4); }));
    EXPECT_TRUE(cap.contains(Engine::LogType::Error, "Assertion failed: msg is null"));
    q.update();
    EXPECT_EQ(ran, std::vector<int>{1});
    EXPECT_TRUE(cap.contains(Engine::LogType::Warning, "Over thread msg count 3, oneTimeProcessCount 1"));
    q.update();  // the throwing one: logged once and dropped
    q.update();  // the empty entry: dropped
    q.update();
    EXPECT_EQ(ran, (std::vector<int>{1, 4}));
    EXPECT_EQ(cap.count(Engine::LogType::Exception), 1);
    EXPECT_EQ(cap.count("bad message"), 2);  // the error line and the exception channel
    EXPECT_EQ(q.msgCount(), 0u);

    q.addMsg(std::make_shared<CallMsg>([&] { ran.push_back(9); }));
    q.Dispose();
    q.update();
    EXPECT_EQ(ran, (std::vector<int>{1, 4}));
}

}  // namespace
