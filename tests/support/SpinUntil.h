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

// Game frames while another thread (a server, the network) answers: step() until done() holds, giving up only
// once both `frames` steps and `floor` of wall-clock time have gone by, so that a loaded machine, whose threads
// answer late, still gets its answer in.
constexpr std::chrono::milliseconds kFrameWaitFloor{5000};

template <class Done, class Step>
bool stepUntil(Done done, Step step, int frames, std::chrono::milliseconds floor = kFrameWaitFloor) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0;; ++i) {
        if (done()) return true;
        if (i >= frames && std::chrono::steady_clock::now() - start >= floor) return false;
        step();
        std::this_thread::yield();
    }
}

}  // namespace TestSupport
