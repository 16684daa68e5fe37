// The same frames from the same seed and clocks give the same state: a scene of our own with updates that
// draw random numbers, routines on game time, tweens and physics, and the started game beside it, run twice
// in one process with the whole process state reset between, end with the same hash. And a new player's launch
// to the single game's idle frame, from a fixed seed, places the fish where it always did.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "App/GameHost.h"
#include "Content/Scenes/StartScene.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Driver.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Paths.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Time/ClockSource.h"
#include "Engine/Net/HttpClient.h"
#include "Engine/Services/ServiceDispatcher.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Tween/TweenManager.h"
#include "Scripts/Fishing/Fish.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/SingleGame.h"
#include "Scripts/Map/FishingFieldMap.h"
#include "Scripts/Map/MapManager.h"
#include "Scripts/Game/GameProcessState.h"
#include "tests/support/TestSupport.h"

namespace {

// FNV-1a over the bytes of what the frames produced.
struct StateHash {
    std::uint64_t h = 1469598103934665603ull;
    void bytes(const void* p, std::size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (std::size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
    }
    void text(const std::string& s) { bytes(s.data(), s.size() + 1); }
    void vec(Engine::Vector3 v) {
        bytes(&v.x, sizeof v.x);
        bytes(&v.y, sizeof v.y);
        bytes(&v.z, sizeof v.z);
    }
    void object(const Engine::Object& o) {
        text(o.name());
        const bool active = o.activeSelf();
        bytes(&active, sizeof active);
        if (o.transform()) vec(o.transform()->position());
        for (int i = 0; i < o.childCount(); ++i)
            if (const Engine::Object* c = o.child(i)) object(*c);
    }
};

// Wanders by random steps each frame and, on game time, spawns a child now and then.
class Wanderer : public Engine::Component {
public:
    void start() override { startRoutine(coSpawn()); }
    void update() override {
        Engine::Vector3 p = transform()->localPosition();
        p.x += Engine::Random::range(-1.0f, 1.0f) * Engine::Time::deltaTime();
        p.z += Engine::Random::range(-1.0f, 1.0f) * Engine::Time::deltaTime();
        transform()->setLocalPosition(p);
    }

private:
    Engine::Routine coSpawn() {
        for (int n = 0; n < 6; ++n) {
            co_await Engine::waitForSeconds(0.25 + Engine::Random::value());
            auto* spawned = Engine::Object::create("spawn" + std::to_string(Engine::Random::range(0, 1000)), object());
            spawned->transform()->setLocalPosition({Engine::Random::range(-2.0f, 2.0f), 0.0f, 0.0f});
        }
    }
};

std::uint64_t runFrames(bool withGame, int frames) {
    resetGameProcessState();
    const std::string dir = TestSupport::makeTempDir("determinism");
    Engine::Paths::setDataDir(dir);
    Engine::Paths::setResourceDir(TestSupport::binaryDir() + "/Resources");
    Engine::Preferences::resetShared();
    Engine::Clocks::setSource(std::make_shared<Engine::ManualClockSource>(
        *Engine::DateTime::fromParts(2025, 3, 7, 9, 0, 0, 0, Engine::DateTimeKind::Utc)));
    Engine::Random::seed(20250307);
    if (withGame) {
        GameHost::registerContent();
        if (!Engine::Scenes::loadScene(kStartSceneName)) return 0;
    }
    for (int i = 0; i < 4; ++i) {
        auto* w = Engine::Object::create("wanderer" + std::to_string(i));
        w->addComponent<Wanderer>();
        w->transform()->setLocalPosition({static_cast<float>(i), 10.0f, 0.0f});
        auto* body = w->addComponent<Engine::Rigidbody>();
        body->setUseGravity(i % 2 == 0);
        body->setVelocity({0.0f, Engine::Random::range(0.0f, 3.0f), 0.0f});
        auto* tweened = Engine::Object::create("tweened" + std::to_string(i));
        Engine::Transform* t = tweened->transform();
        Engine::TweenManager::to<float>([t] { return t->localPosition().y; },
                                        [t](const float& y) { t->setLocalPosition({0.0f, y, 0.0f}); },
                                        Engine::Random::range(1.0f, 5.0f), 1.5f + 0.5f * static_cast<float>(i));
    }
    double realtime = 0.0;
    for (int i = 0; i < frames; ++i) {
        realtime += 1.0 / 60.0;
        Engine::Driver::stepAt(1.0f / 60.0f, realtime);
    }
    StateHash hash;
    for (const auto& scene : Engine::World::scenes()) {
        hash.text(scene->name);
        for (const auto& root : scene->roots)
            if (root) hash.object(*root);
    }
    const std::uint64_t next = Engine::Random::nextBits();
    hash.bytes(&next, sizeof next);
    const long long frameCount = Engine::Time::frameCount();
    hash.bytes(&frameCount, sizeof frameCount);
    resetGameProcessState();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    return hash.h;
}

SingleGame* singleGame() {
    if (!GameManager::initialized()) return nullptr;
    SingleGame* game = nullptr;
    return GameManager::instance()->tryGetCurrentGame(game) ? game : nullptr;
}

// A new player's launch to the single game's first idle frame: the frame it came at, every fish of the field
// (id, kind, place) and the generator's next draw. Zero when the game never got there.
std::uint64_t launchToIdle() {
    resetGameProcessState();
    const std::string dir = TestSupport::makeTempDir("determinism-idle");
    Engine::Paths::setDataDir(dir);
    Engine::Paths::setResourceDir(TestSupport::binaryDir() + "/Resources");
    // The store of this data folder, not the one the reset reopened on the last folder.
    Engine::Preferences::resetShared();
    Engine::Network::overrideReachability(Engine::eNetworkReachability::NotReachable);
    Engine::Clocks::setSource(std::make_shared<Engine::ManualClockSource>(
        *Engine::DateTime::fromParts(2025, 3, 7, 9, 0, 0, 0, Engine::DateTimeKind::Utc)));
    Engine::Random::seed(20250307);
    GameHost::registerContent();
    std::uint64_t result = 0;
    if (Engine::Scenes::loadScene(kStartSceneName)) {
        double realtime = 0.0;
        for (int i = 0; i < 1500; ++i) {
            SingleGame* game = singleGame();
            if (game && game->getCurStateCase() == static_cast<int>(SingleGameStateMachine::eCase::Idle)) break;
            Engine::ServiceDispatcher::drain();
            Engine::HttpClient::instance().dispatchCompletions();
            realtime += 1.0 / 60.0;
            Engine::Driver::stepAt(1.0f / 60.0f, realtime);
        }
        SingleGame* game = singleGame();
        MapManager* maps = game ? game->mapMgr().get() : nullptr;
        FishingFieldMap* field = maps ? maps->getFieldMap<FishingFieldMap>() : nullptr;
        if (field && !field->fishes().empty()) {
            StateHash hash;
            const long long frameCount = Engine::Time::frameCount();
            hash.bytes(&frameCount, sizeof frameCount);
            for (const auto& [uid, ref] : field->fishes()) {
                const Fish* fish = ref.get();
                if (!fish) continue;
                const int ids[] = {uid, fish->tableId()};
                hash.bytes(ids, sizeof ids);
                hash.vec(fish->transform()->position());
            }
            const std::uint64_t next = Engine::Random::nextBits();
            hash.bytes(&next, sizeof next);
            result = hash.h;
        }
    }
    resetGameProcessState();
    Engine::Network::clearOverride();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    return result;
}

// What a new player's launch from seed 20250307 comes to. It changes only with what the launch does: the
// scenes, the first map's fish, the order of the random draws on the way. A change made on purpose updates it.
constexpr std::uint64_t kIdleHash = 0xe8473a52dff0a248ull;

TEST(DeterminismTest, ALaunchFromAFixedSeedComesToIdleWithTheFishWhereTheyAlwaysWere) {
    const std::uint64_t first = launchToIdle();
    ASSERT_NE(first, 0u) << "the launch did not come to the single game's idle frame with its fish";
    EXPECT_EQ(launchToIdle(), first);
    EXPECT_EQ(first, kIdleHash) << "the launch to idle now hashes to 0x" << std::hex << first;
}

TEST(DeterminismTest, TheSameFramesFromTheSameSeedAndClocksGiveTheSameState) {
    for (bool withGame : {false, true}) {
        SCOPED_TRACE(withGame ? "with the started game" : "engine scene only");
        const std::uint64_t first = runFrames(withGame, 600);
        ASSERT_NE(first, 0u);
        EXPECT_EQ(runFrames(withGame, 600), first);
        // The hash does see the frames: a different number of them changes it.
        EXPECT_NE(runFrames(withGame, 599), first);
    }
}

}  // namespace
