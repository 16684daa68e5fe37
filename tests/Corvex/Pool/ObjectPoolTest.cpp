/*
 * Checks the object pools: how many instances they make, in which order they hand them out, and in
 * what condition instances return. The fixture registers templates, and pool() asks the manager to
 * build a pool from one; the pool is then known by the last part of the path, so "Effect/Marker"
 * becomes "Marker". An instance leaves through pop and comes back through push, either directly or
 * by way of Marker's disposal, which goes to the manager. The last test covers InstantiatePool, a
 * separate pool that works without the manager.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Corvex/Pattern/BasePool.h"
#include "Corvex/Pattern/InstantiatePool.h"
#include "Corvex/Pattern/ObjectPool.h"
#include "Corvex/Pattern/ObjectPoolManager.h"
#include "Engine/Core/Driver.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Core/Transform.h"
#include "Engine/Resources/Template.h"
#include "tests/support/EngineFixture.h"

namespace {

using Engine::Object;
using Engine::Vector3;

class PoolManager;

// A pooled marker whose disposal hands it back to the manager, as the game's pooled classes do.
class Marker : public Corvex::BasePool {
public:
    // Gives the tests a way to start the disposal, which ends in pushPool.
    void disposeToPool() { Dispose(); }

protected:
    // Only declared here, because PoolManager is not yet a complete type; the body follows that
    // class.
    void pushPool() override;
};

class PoolManager : public Corvex::ObjectPoolManager<PoolManager, Corvex::ObjectPool> {};

void Marker::pushPool() { PoolManager::instance()->push(this); }

class ObjectPoolTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::Scenes::registerScene("Field", [] {});
        Engine::Scenes::loadScene("Field");
        // The object's name and its scale of 3 differ on purpose from what the tests expect,
        // "Marker" and 1, so they show that the pool sets both itself.
        Engine::Templates::registerTemplate("Effect/Marker", [] {
            Object* o = Object::create("MarkerRoot");
            o->addComponent<Marker>();
            o->transform()->setLocalScale({3, 3, 3});
            return o;
        });
        // Has no BasePool component, so a pool cannot use it.
        Engine::Templates::registerTemplate("Effect/Bare", [] { return Object::create("Bare"); });
    }
    void TearDown() override {
        // Templates are registered globally and would otherwise remain for other tests.
        Engine::Templates::unregisterTemplate("Effect/Marker");
        Engine::Templates::unregisterTemplate("Effect/Bare");
        EngineFixture::TearDown();
    }

    // Gives null when a pool of the same name exists already. A maxCount of -1 means no limit.
    Corvex::ObjectPool* pool(int initCount, int maxCount, bool isAsync = false, const char* path = "Effect/Marker") {
        return PoolManager::instance()->createPool(path, initCount, maxCount, false, isAsync);
    }
};

TEST_F(ObjectPoolTest, PopsLastPushedFirstAndStopsAtMaxCount) {
    Engine::LogCapture log;
    auto* p = pool(3, 4);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->freeCount(), 3);
    std::vector<int> ids;
    for (int i = 0; i < 4; ++i) {
        auto* m = p->pop<Marker>();
        ASSERT_NE(m, nullptr) << i;
        ids.push_back(m->poolUuid());
        EXPECT_TRUE(m->object()->activeSelf());
        EXPECT_EQ(m->poolName(), "Marker");
        EXPECT_EQ(m->object()->name(), "Marker");
    }
    // The first three instances are numbered 1 to 3 and the last one made lies on top, giving 3,
    // 2, 1. The fourth pop finds none free and makes number 4, which reaches the maximum, so a
    // fifth pop gives null.
    EXPECT_EQ(ids, (std::vector<int>{3, 2, 1, 4}));
    EXPECT_TRUE(log.contains("pool is maxcount, pool name Marker, max count 4"));
    EXPECT_TRUE(p->isMaxCount());
    EXPECT_EQ(p->pop<Marker>(), nullptr);
    EXPECT_EQ(p->popCount(), 4);
}

TEST_F(ObjectPoolTest, UnlimitedPoolGrowsByTwoWhenDry) {
    auto* p = pool(0, -1);
    EXPECT_FALSE(p->isMaxCount());
    // Two instances are made and one is handed out, leaving 1 free. The second pop takes that one,
    // and the third makes two more, again leaving 1.
    EXPECT_NE(p->pop<Marker>(), nullptr);
    EXPECT_EQ(p->freeCount(), 1);
    EXPECT_NE(p->pop<Marker>(), nullptr);
    EXPECT_NE(p->pop<Marker>(), nullptr);
    EXPECT_EQ(p->freeCount(), 1);
    EXPECT_EQ(p->popCount(), 3);
}

TEST_F(ObjectPoolTest, PushReturnsTheInstanceUnderThePoolAtRest) {
    auto* p = pool(1, -1);
    auto* m = p->pop<Marker>();
    Object* elsewhere = Object::create("Elsewhere");
    // Moves the instance away from its pool and its rest position, so that the push has both to
    // undo.
    m->object()->setParent(elsewhere);
    m->transform()->setLocalPosition({5, 6, 7});
    m->disposeToPool();  // BasePool's dispose goes through pushPool to the manager
    EXPECT_FALSE(m->object()->activeSelf());
    EXPECT_EQ(m->object()->parent(), p->object());
    EXPECT_EQ(p->popCount(), 0);

    auto* again = p->pop<Marker>();
    EXPECT_EQ(again, m);
    EXPECT_EQ(again->transform()->localPosition(), Vector3::zero());
    EXPECT_EQ(again->transform()->localScale(), Vector3::one());
    EXPECT_TRUE(again->object()->activeSelf());
}

TEST_F(ObjectPoolTest, ManagerDisposeTakesEveryInstanceBackAndPoolsStayUsable) {
    auto* p = pool(2, -1);
    // The first two pops use up the prepared instances and the third makes two more, so all 4 are
    // out and 4 come back.
    for (int i = 0; i < 4; ++i) p->pop<Marker>();
    EXPECT_EQ(p->getPopsList().size(), 4u);
    PoolManager::instance()->Dispose();
    EXPECT_TRUE(p->getPopsList().empty());
    EXPECT_EQ(p->freeCount(), 4);
    EXPECT_NE(PoolManager::instance()->pop<Marker>("Marker"), nullptr);
}

TEST_F(ObjectPoolTest, ManagerAnswersNeutrallyForUnknownPools) {
    auto* manager = PoolManager::instance();
    EXPECT_EQ(manager->getPool("Nope"), nullptr);
    EXPECT_FALSE(manager->existPool("Nope"));
    EXPECT_FALSE(manager->isAsyncLoading("Nope"));
    // An unknown pool counts as full, so a caller that asks before popping will not try.
    EXPECT_TRUE(manager->isMaxCount("Nope"));
    EXPECT_EQ(manager->pop<Marker>("Nope"), nullptr);

    pool(1, -1);
    Engine::LogCapture log;
    EXPECT_EQ(pool(1, -1), nullptr);  // a second pool of the same file name
    EXPECT_TRUE(log.contains("Marker is already exist"));
    EXPECT_EQ(manager->poolCount(), 1u);
}

TEST_F(ObjectPoolTest, AsyncPoolRefusesPopsUntilItsTemplateArrives) {
    Engine::LogCapture log;
    auto* p = pool(2, -1, true);
    EXPECT_TRUE(p->isAsyncLoading());
    EXPECT_TRUE(PoolManager::instance()->isAsyncLoading("Marker"));
    // While the template is loading, a pop is refused and logged; it neither waits nor makes
    // anything.
    EXPECT_EQ(p->pop<Marker>(), nullptr);
    EXPECT_TRUE(log.contains("failed pop, isAsyncLoading"));
    ASSERT_TRUE(Engine::Driver::runUntil([&] { return !p->isAsyncLoading(); }, 10));
    EXPECT_EQ(p->freeCount(), 2);
    EXPECT_NE(p->pop<Marker>(), nullptr);
}

TEST_F(ObjectPoolTest, BrokenTemplatesLeaveAnEmptyPool) {
    struct Case {
        const char* path;
        bool isAsync;
        const char* expected;
    };
    // The same absent template is reported differently: a direct load fails by assertion, an async
    // one only when the instances are to be made. The third template loads but lacks the needed
    // component.
    const Case cases[] = {
        {"Effect/Missing", false, "Assertion failed: Failed load resource Effect/Missing"},
        {"Effect/Missing", true, "failed instantiatePool, m_object is null"},
        {"Effect/Bare", false, "failed instantiatePool, Bare has no BasePool"},
    };
    for (const auto& c : cases) {
        // The first two rows use the same path, and a pool left over from one would make
        // createPool return null for the next.
        Engine::Driver::reset();
        Engine::Scenes::loadScene("Field");
        Engine::LogCapture log;
        auto* p = pool(2, -1, c.isAsync, c.path);
        // Gives the async load a few frames to finish; the direct rows would not need them.
        Engine::Driver::run(3);
        EXPECT_FALSE(p->isAsyncLoading()) << c.path;
        EXPECT_EQ(p->pop<Marker>(), nullptr) << c.path;
        EXPECT_TRUE(log.contains(c.expected)) << c.path;
        EXPECT_EQ(p->object()->childCount(), 0) << c.path;
    }
}

TEST_F(ObjectPoolTest, DestroyedInstancesAreSkipped) {
    auto* p = pool(2, 3);
    auto* top = p->pop<Marker>();
    p->push(top);
    // destroy takes effect later, hence the step. Instance 2 was on top of the free ones, so the
    // pop has to pass over it and gives instance 1.
    Object::destroy(top->object());
    Engine::Driver::step();
    auto* m = p->pop<Marker>();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->poolUuid(), 1);
    // The destroyed one no longer counts toward the maximum.
    EXPECT_NE(p->pop<Marker>(), nullptr);
    EXPECT_EQ(p->popCount(), 2);
}

TEST_F(ObjectPoolTest, DebugPushReportsAnInstanceThatIsAlreadyFree) {
    auto* p = pool(1, -1);
    auto* m = p->pop<Marker>();
    p->push(m);
    // The switch is static and shared by every pool, so it is turned off again right after the
    // push.
    Corvex::ObjectPool::isDebug = true;
    Engine::LogCapture log;
    p->push(m);
    Corvex::ObjectPool::isDebug = false;
    EXPECT_TRUE(log.contains("Failed push, exist instance pool uuid 1"));
    p->push(nullptr);
    EXPECT_TRUE(log.contains("Assertion failed: basePool is null"));
}

class Tile : public Engine::Component {};

TEST_F(ObjectPoolTest, InstantiatePoolHandsOutTheOriginalFirstAndGrowsByTwo) {
    Engine::Templates::registerTemplate("Board/Tile", [] {
        Object* o = Object::create("Tile");
        o->addComponent<Tile>();
        return o;
    });
    auto tmpl = Engine::Templates::find("Board/Tile");
    ASSERT_TRUE(tmpl);
    Object* board = Object::create("Board");
    Object* first = Engine::instantiate(*tmpl, board);
    // Set before initialize, because the pool takes this position as the rest position for its
    // clones and for whatever is pushed back.
    first->transform()->setLocalPosition({1, 2, 0});

    Corvex::InstantiatePool<Tile> tiles;
    tiles.initialize(first->getComponent<Tile>(), 2, *tmpl);
    EXPECT_FALSE(first->activeSelf());
    // The original counts too: itself and 2 clones make 3.
    EXPECT_EQ(tiles.freeCount(), 3u);

    Engine::LogCapture log;
    EXPECT_EQ(tiles.pop(), first->getComponent<Tile>());
    Tile* second = tiles.pop();
    EXPECT_EQ(second->object()->parent(), board);
    EXPECT_EQ(second->transform()->localPosition(), (Vector3{1, 2, 0}));
    tiles.pop();
    EXPECT_FALSE(log.contains("reinstantiate"));
    // The original and both clones are out by now, so this pop has to make new ones, which is
    // logged.
    Tile* fourth = tiles.pop();
    ASSERT_NE(fourth, nullptr);
    EXPECT_TRUE(fourth->object()->activeSelf());
    EXPECT_TRUE(log.contains("reinstantiate Tile, total count 4"));

    // Moved away so that the push can be seen to put it back at {1, 2, 0}.
    fourth->transform()->setLocalPosition({9, 9, 9});
    tiles.push(fourth);
    EXPECT_FALSE(fourth->object()->activeSelf());
    EXPECT_EQ(fourth->transform()->localPosition(), (Vector3{1, 2, 0}));
    Engine::Templates::unregisterTemplate("Board/Tile");
}

}  // namespace
