#include <gtest/gtest.h>

#include <memory>
#include <vector>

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

}  // namespace
