#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Core/SharedSignal.h"
#include "Engine/Core/Signal.h"

namespace {

// The scoped connection: a listener that goes first leaves the signal; a signal that goes first leaves the
// connection harmless.
TEST(SignalConnectionTest, TheListenerLeavesWithItsConnectionAndASignalGoneFirstIsNotTouched) {
    Engine::Signal<int> signal;
    std::vector<int> heard;
    {
        Engine::SignalConnection c = signal.connect([&](int v) { heard.push_back(v); });
        EXPECT_TRUE(c.connected());
        signal.invoke(1);
        EXPECT_EQ(signal.listenerCount(), 1);
    }
    EXPECT_EQ(signal.listenerCount(), 0);
    signal.invoke(2);
    EXPECT_EQ(heard, (std::vector<int>{1}));

    Engine::SignalConnection outlives;
    {
        auto shortLived = std::make_unique<Engine::Signal<int>>();
        outlives = shortLived->connect([&](int v) { heard.push_back(v); });
        shortLived->invoke(3);
    }
    EXPECT_FALSE(outlives.connected());
    outlives.disconnect();  // the signal is gone: nothing to remove, nothing touched
    EXPECT_EQ(heard, (std::vector<int>{1, 3}));
}

TEST(SignalConnectionTest, AConnectionEndedDuringTheRaiseStopsThatListenerAtOnce) {
    Engine::Signal<> signal;
    std::vector<int> heard;
    Engine::SignalConnection second;
    auto first = signal.connect([&] {
        heard.push_back(1);
        second.disconnect();
    });
    second = signal.connect([&] { heard.push_back(2); });
    signal.invoke();
    signal.invoke();
    EXPECT_EQ(heard, (std::vector<int>{1, 1}));
}

// A run-once list (completions, deferred work): every listener there when it is raised runs exactly once,
// even one disconnected by an earlier listener of that raise; one added meanwhile waits for the next raise.
TEST(SignalConnectionTest, ARaiseOnceRunsEachListenerOnceAndKeepsTheOnesAddedMeanwhile) {
    Engine::Signal<int> signal;
    std::vector<std::string> heard;
    Engine::SignalConnection second;
    signal.addListener([&](int v) {
        heard.push_back("first " + std::to_string(v));
        second.disconnect();
        signal.addListener([&](int w) { heard.push_back("late " + std::to_string(w)); });
    });
    second = signal.connect([&](int v) { heard.push_back("second " + std::to_string(v)); });
    signal.invokeOnce(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"first 1", "second 1"}));
    EXPECT_EQ(signal.listenerCount(), 1);
    signal.invokeOnce(2);
    signal.invokeOnce(3);
    EXPECT_EQ(heard, (std::vector<std::string>{"first 1", "second 1", "late 2"}));
    EXPECT_EQ(signal.listenerCount(), 0);
}

// Waits with a bound, so that a fault fails the test instead of hanging it.
template <class F>
bool spinUntil(F done) {
    for (long i = 0; i < 200'000'000L; ++i) {
        if (done()) return true;
        std::this_thread::yield();
    }
    return done();
}

// The thread-safe form: a connection that goes while its listener runs on another thread returns only
// once the listener has finished, so the listener never writes into what its owner already freed.
TEST(SharedSignalTest, AConnectionGoingWhileItsListenerRunsElsewhereWaitsForIt) {
    Engine::SharedSignal<int> signal;
    std::atomic<bool> entered{false}, release{false}, finished{false}, leaving{false};
    bool finishedWhenGone = false;
    Engine::SignalConnection c = signal.connect([&](int) {
        entered = true;
        spinUntil([&] { return release.load(); });
        finished = true;
    });
    std::thread raiser([&] { signal.invoke(1); });
    ASSERT_TRUE(spinUntil([&] { return entered.load(); }));
    std::thread leaver([&] {
        leaving = true;
        c.disconnect();
        finishedWhenGone = finished.load();
    });
    EXPECT_TRUE(spinUntil([&] { return leaving.load(); }));
    for (int i = 0; i < 1000; ++i) std::this_thread::yield();  // give the leaver time to reach the lock
    release = true;
    raiser.join();
    leaver.join();
    EXPECT_TRUE(finishedWhenGone);
    EXPECT_EQ(signal.listenerCount(), 0);
}

// On its own thread a listener may raise again, leave, and add another (heard from the next raise).
TEST(SharedSignalTest, AListenerMayRaiseLeaveAndAddOnItsOwnThread) {
    Engine::SharedSignal<int> signal;
    std::vector<std::string> heard;
    Engine::SignalConnection self, added;
    self = signal.connect([&](int v) {
        heard.push_back("self " + std::to_string(v));
        if (v == 1) signal.invoke(2);
        self.disconnect();
        added = signal.connect([&](int w) { heard.push_back("added " + std::to_string(w)); });
    });
    signal.invoke(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"self 1", "self 2"}));
    signal.invoke(3);
    EXPECT_EQ(heard, (std::vector<std::string>{"self 1", "self 2", "added 3"}));
    EXPECT_FALSE(self.connected());
}

// Captures come and go while another thread writes lines: each sees its own lines whole, none runs after it
// went (the sanitizer build would see a write into a freed capture).
TEST(SharedSignalTest, LogCapturesComeAndGoWhileAnotherThreadWrites) {
    Engine::LogCapture quiet;  // keeps the worker's lines off the console
    std::atomic<bool> stop{false};
    std::atomic<int> written{0};
    std::thread writer([&] {
        while (!stop) {
            Engine::Log::warning("from the worker");
            ++written;
            std::this_thread::yield();
        }
    });
    int seen = 0;
    for (int round = 0; round < 200; ++round) {
        Engine::LogCapture cap;
        const int before = written.load();
        ASSERT_TRUE(spinUntil([&] { return written.load() > before + 1; }));
        seen += cap.count("from the worker") > 0;
    }
    stop = true;
    writer.join();
    EXPECT_EQ(seen, 200);
}

}  // namespace
