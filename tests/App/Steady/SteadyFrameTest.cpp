// The steady frame allocates nothing: every heap allocation of this test program is counted, and a
// thousand idle frames of the started game (its physics, skeletons, HUD and pointer routing), with routines
// waiting frame by frame, must not add one. A long
// headless run (five minutes of frames) keeps its heap: no buffer or record grows frame after frame.
#include <gtest/gtest.h>
#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <thread>
#include <vector>

#include "App/GameHost.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioOutput.h"
#include "Engine/Audio/AudioPlayback.h"
#include "Content/Scenes/StartScene.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Driver.h"
#include "Engine/Core/Frame.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Paths.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Core/Screen.h"
#include "Engine/Input/Input.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Canvas.h"
#include "tests/App/Host/LaunchFixture.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestSupport.h"

// The replaced global allocation functions pair malloc with free; the compiler cannot see that through the
// inlined operators and would warn about a mismatched new/delete.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
std::atomic<long long> g_allocations{0};
std::atomic<long long> g_frees{0};
// The frames run on the thread the tests run on (static initialisation runs there too); allocations made there
// are counted apart from those of worker threads (database, resolver, audio), which finish their own work.
const std::thread::id g_testThread = std::this_thread::get_id();
std::atomic<long long> g_testThreadAllocations{0};

void countAllocation() noexcept {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (std::this_thread::get_id() == g_testThread) g_testThreadAllocations.fetch_add(1, std::memory_order_relaxed);
}

void countedFree(void* p) noexcept {
    if (p) g_frees.fetch_add(1, std::memory_order_relaxed);
    std::free(p);
}
}  // namespace

void* operator new(std::size_t size) {
    countAllocation();
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
// The library's own nothrow delete calls the plain one above (free): its nothrow new must be malloc too.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    countAllocation();
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p) noexcept { countedFree(p); }
void operator delete[](void* p) noexcept { countedFree(p); }
void operator delete(void* p, std::size_t) noexcept { countedFree(p); }
void operator delete[](void* p, std::size_t) noexcept { countedFree(p); }

namespace {

// A component whose routine waits a frame at a time for ever, as many game routines do.
class Ticker : public Engine::Component {
public:
    void start() override { startRoutine(coTick()); }
    int ticks = 0;

private:
    Engine::Routine coTick() {
        for (;;) {
            ++ticks;
            co_await Engine::nextFrame();
        }
    }
};

class SteadyFrameTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::Paths::setDataDir(TestSupport::makeTempDir("steady"));
        Engine::Paths::setResourceDir(TestSupport::binaryDir() + "/Resources");
        Engine::Preferences::resetShared();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        Engine::Preferences::resetShared();
    }
    static long long allocationsOver(int frames) {
        const long long before = g_allocations.load();
        for (int i = 0; i < frames; ++i) Engine::Driver::step(1.0f / 60.0f);
        return g_allocations.load() - before;
    }
};

class StartedGameSteadyTest : public TestSupport::LaunchFixture {
protected:
    StartedGameSteadyTest() : LaunchFixture("steady-launch") {}
};

}  // namespace

TEST_F(SteadyFrameTest, HooksAndFrameByFrameRoutinesAllocateNothing) {
    int calls = 0;
    const int hook = Engine::Frame::addHook(Engine::eFramePhase::AfterUpdate, [&calls] { ++calls; }, 0,
                                            "a hook with a name longer than any small string");
    auto* ticker = Engine::Object::create("Ticker")->addComponent<Ticker>();
    allocationsOver(10);  // warm up: starts, first waits, scratch space
    EXPECT_EQ(allocationsOver(1000), 0);
    EXPECT_EQ(calls, 1010);
    EXPECT_EQ(ticker->ticks, 1010);
    Engine::Frame::removeHook(hook);
}

// The whole launch up to the single game's Idle state, its HUD canvases up, the mouse hovering over them so
// that pointers are routed through the raycasts every frame; then a thousand frames stepped as the host steps
// them (services and network answers handed over first) must not allocate once.
TEST_F(StartedGameSteadyTest, TheStartedGameIdlesWithoutAllocating) {
    ASSERT_TRUE(Engine::Scenes::loadScene(kStartSceneName));
    ASSERT_TRUE(runUntil(atIdle, 1200));
    ASSERT_FALSE(Engine::Canvas::enabledCanvasList().empty());
    Engine::Input::injectMousePosition({Engine::Screen::width() * 0.5f, Engine::Screen::height() * 0.5f});
    for (int i = 0; i < 120; ++i) frame();  // settle: first hovers, scratch lists grown
    // Start-up's last requests (the ranking's close time, the services' first answers) are answered by worker
    // threads; on a loaded machine an answer can come a few hundred frames late, and handing it over is
    // start-up's work, not the idle frame's. Settle until one window of frames allocates nothing.
    auto mainThreadAllocationsOver = [this](int frames) {
        const long long before = g_testThreadAllocations.load();
        for (int i = 0; i < frames; ++i) frame();
        return g_testThreadAllocations.load() - before;
    };
    int window = 0;
    while (window < 20 && mainThreadAllocationsOver(120) != 0) ++window;
    ASSERT_LT(window, 20) << "the idle frames never stopped allocating";
    EXPECT_EQ(mainThreadAllocationsOver(1000), 0);
    EXPECT_TRUE(atIdle());
}

// 18,000 frames at 60 per second: after the first few hundred neither the number of live heap blocks nor the
// bytes in use may grow (a recording buffer or a log kept in memory would show in both).
TEST_F(SteadyFrameTest, AFiveMinuteHeadlessRunKeepsItsHeap) {
    GameHost::registerContent();
    ASSERT_TRUE(Engine::Scenes::loadScene(kStartSceneName));
    for (int i = 0; i < 300; ++i) Engine::Driver::step(1.0f / 60.0f);
    const long long liveBlocks = g_allocations.load() - g_frees.load();
    const std::size_t liveBytes = mallinfo2().uordblks;
    for (int i = 300; i < 18000; ++i) Engine::Driver::step(1.0f / 60.0f);
    EXPECT_LE(g_allocations.load() - g_frees.load(), liveBlocks);
    EXPECT_LE(mallinfo2().uordblks, liveBytes);
}

// The sound device's share of a frame: music looping, effects fired over it, each frame's mix limited and
// queued to the device (SDL's dummy driver, no sound card) without one allocation once it has warmed up.
TEST_F(SteadyFrameTest, TheSoundDevicesMixAllocatesNothing) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Engine::AudioOutput out;
    ASSERT_TRUE(out.open());
    const int rate = out.rate();
    auto music = std::make_shared<Engine::AudioClip>("music", rate, rate, 2);
    std::vector<float> samples(static_cast<size_t>(rate) * 2);
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = (i / 2) % 100 < 50 ? 0.8f : -0.8f;
    music->setData(samples);
    auto hit = std::make_shared<Engine::AudioClip>("hit", rate / 4, rate);
    hit->setData(std::vector<float>(static_cast<size_t>(rate / 4), 0.7f));
    Engine::AudioPlayback bgm, sfx;
    bgm.setClip(music);
    bgm.setLoop(true);
    bgm.play();
    auto frames = [&](int from, int to) {
        for (int i = from; i < to; ++i) {
            if (i % 7 == 0) sfx.playOneShot(hit);
            Engine::Driver::step(1.0f / 60.0f);
        }
    };
    frames(0, 120);  // warm up: the device's buffer, the one-shots' list at its longest
    const long long before = g_allocations.load();
    frames(120, 720);
    EXPECT_EQ(g_allocations.load() - before, 0);
    EXPECT_GT(out.queuedSeconds(), 0.0);
    out.close();
    unsetenv("SDL_AUDIODRIVER");
}
