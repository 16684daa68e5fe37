#pragma once
// A wait on another thread (or the network) that gives up instead of hanging: runs step() until done() holds
// or the wall-clock limit passes. False when done() never held; the caller fails the test on that.
#include <chrono>
#include <thread>

namespace TestSupport {

constexpr std::chrono::milliseconds kSpinLimit{10000};

template <class Done, class Step>
bool spinUntil(Done done, Step step, std::chrono::milliseconds limit = kSpinLimit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline) return done();
        step();
        std::this_thread::yield();
    }
    return true;
}

template <class Done>
bool spinUntil(Done done, std::chrono::milliseconds limit = kSpinLimit) {
    return spinUntil(done, [] {}, limit);
}

}  // namespace TestSupport
