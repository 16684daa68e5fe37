/*
 * Tests the pool manager, which hands out and takes back template instances by pool name, and the
 * fixed-size RecycleQueue. The pool fixture registers two templates, lists their pools and then
 * initializes the manager, so each pool test starts with every instance free. The queue tests need
 * no engine fixture and compare whole slot layouts, empty slots included.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Core/Transform.h"
#include "Engine/Resources/Template.h"
#include "Scripts/Pool/GameBasePool.h"
#include "Scripts/Pool/GamePoolManager.h"
#include "Scripts/Pool/RecycleQueue.h"
#include "tests/support/EngineFixture.h"

namespace {

using Engine::Object;

// A pooled effect that resets its own state before handing itself back, as the game's pooled classes do.
class SplashEffect : public GameBasePool {
public:
    using GameBasePool::Dispose;
    // Stands for state left by one use, which must be gone at the next pop.
    int hits = 0;
    // Counts runs of the reset below, to tell an object's own Dispose from being taken back by the
    // manager.
    int resets = 0;

protected:
    // Declaring this overload hides the base class's Dispose() without arguments, so the using
    // line above brings it back for callers.
    void Dispose(bool disposing) override {
        if (disposing) {
            hits = 0;
            ++resets;
        }
        // Called last, so the state is already reset when the object goes back to its pool.
        GameBasePool::Dispose(disposing);
    }
};

class GamePoolTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::Scenes::registerScene("Field", [] {});
        Engine::Scenes::loadScene("Field");
        Engine::Templates::registerTemplate("Effect/WaterSplashEffect", [] {
            Object* o = Object::create("WaterSplashEffect");
            o->addComponent<SplashEffect>();
            return o;
        });
        Engine::Templates::registerTemplate("Effect/ChestGetEffect", [] {
            Object* o = Object::create("ChestGetEffect");
            // Carries the plain base component, so asking this pool for a SplashEffect gives null.
            o->addComponent<GameBasePool>();
            return o;
        });
        m_manager = GamePoolManager::instance();
        // The first number is how many instances are made up front, and the second is the pool's
        // limit, 3 for the splash effect. The list has to be set before initialize(), which
        // creates the pools from it.
        m_manager->setGamePools({{"Effect/WaterSplashEffect", 2, 3, false}, {"Effect/ChestGetEffect", 1, -1, false}});
        m_manager->initialize();
    }
    void TearDown() override {
        Engine::Templates::unregisterTemplate("Effect/WaterSplashEffect");
        Engine::Templates::unregisterTemplate("Effect/ChestGetEffect");
        EngineFixture::TearDown();
    }

    GamePoolManager* m_manager = nullptr;
};

}  // namespace

TEST_F(GamePoolTest, EveryListedPoolIsCreatedUnderItsFileNameWithItsInitialInstances) {
    EXPECT_EQ(m_manager->poolCount(), 2u);
    // A pool is named after the last part of its path: "Effect/WaterSplashEffect" is found as
    // "WaterSplashEffect".
    ASSERT_NE(m_manager->getPool("WaterSplashEffect"), nullptr);
    ASSERT_NE(m_manager->getPool("ChestGetEffect"), nullptr);
    EXPECT_EQ(m_manager->getPool("WaterSplashEffect")->freeCount(), 2);
    EXPECT_EQ(m_manager->getPool("ChestGetEffect")->freeCount(), 1);
    EXPECT_EQ(m_manager->gamePools().size(), 2u);
    EXPECT_EQ(m_manager->gamePools()[0].resPath, "Effect/WaterSplashEffect");
}

TEST_F(GamePoolTest, DisposingAPooledObjectReturnsItToItsPoolAndTheNextPopReusesIt) {
    auto* effect = m_manager->pop<SplashEffect>("WaterSplashEffect");
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(effect->object()->activeSelf());
    EXPECT_EQ(effect->poolName(), "WaterSplashEffect");
    effect->hits = 4;
    // A foreign parent and a moved position give the return to the pool something to undo.
    Object* elsewhere = Object::create("Elsewhere");
    effect->object()->setParent(elsewhere);
    effect->transform()->setLocalPosition({3, 4, 5});

    effect->Dispose();
    EXPECT_FALSE(effect->object()->activeSelf());
    EXPECT_EQ(effect->object()->parent(), m_manager->getPool("WaterSplashEffect")->object());
    EXPECT_EQ(effect->hits, 0);
    EXPECT_EQ(effect->resets, 1);
    EXPECT_EQ(m_manager->getPool("WaterSplashEffect")->popCount(), 0);

    auto* again = m_manager->pop<SplashEffect>("WaterSplashEffect");
    // Two instances were free at the start, and the one just returned is handed out ahead of the
    // other.
    EXPECT_EQ(again, effect);
    EXPECT_EQ(again->transform()->localPosition(), Engine::Vector3::zero());
    EXPECT_EQ(m_manager->getPool("WaterSplashEffect")->freeCount(), 1);  // nothing new was made
}

TEST_F(GamePoolTest, PopAnswersNoneForAnUnknownPoolAPoolAtItsLimitOrAnotherType) {
    Engine::LogCapture log;
    EXPECT_EQ(m_manager->pop<GameBasePool>("NoSuchPool"), nullptr);
    EXPECT_EQ(m_manager->pop<SplashEffect>("ChestGetEffect"), nullptr);
    std::vector<SplashEffect*> taken;
    // Two pops use the initial instances and the third makes a new one, which reaches the limit of
    // 3. The fourth gets null and a log line.
    for (int i = 0; i < 3; ++i) taken.push_back(m_manager->pop<SplashEffect>("WaterSplashEffect"));
    for (auto* t : taken) EXPECT_NE(t, nullptr);
    EXPECT_EQ(m_manager->pop<SplashEffect>("WaterSplashEffect"), nullptr);
    EXPECT_TRUE(log.contains("pool is maxcount, pool name WaterSplashEffect, max count 3"));
    // One handed back makes room again.
    taken[0]->Dispose();
    EXPECT_EQ(m_manager->pop<SplashEffect>("WaterSplashEffect"), taken[0]);
}

TEST_F(GamePoolTest, AnObjectNamingNoPoolIsIgnoredWhenDisposed) {
    Object* stray = Object::create("Stray");
    auto* pooled = stray->addComponent<GameBasePool>();
    // No pool called "Gone" exists, so Dispose has nowhere to return the object and leaves it
    // active and without a parent.
    pooled->initializePool(7, "Gone");
    pooled->Dispose();
    EXPECT_TRUE(stray->activeSelf());
    EXPECT_EQ(stray->parent(), nullptr);
}

TEST_F(GamePoolTest, ManagerDisposeTakesBackEverythingOut) {
    auto* a = m_manager->pop<SplashEffect>("WaterSplashEffect");
    auto* b = m_manager->pop<GameBasePool>("ChestGetEffect");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    m_manager->Dispose();
    EXPECT_FALSE(a->object()->activeSelf());
    EXPECT_FALSE(b->object()->activeSelf());
    EXPECT_EQ(a->resets, 0);  // pushed back as it is; owners reset when they dispose
    // The pools still work after the manager's Dispose, and this one hands out its single instance
    // again.
    EXPECT_EQ(m_manager->pop<GameBasePool>("ChestGetEffect"), b);
}

namespace {
struct Result {
    std::string name;
};
using Queue = RecycleQueue<Result>;
// Result is an aggregate, so it is built with braces first and then moved in. Each call makes a
// separate record, so two items with the same name are still different items.
std::shared_ptr<Result> item(const char* name) { return std::make_shared<Result>(Result{name}); }
// Walks every slot, so the list is as long as the queue's capacity, with "-" for an empty slot.
std::vector<std::string> names(const Queue& q) {
    std::vector<std::string> out;
    for (const auto& slot : q) out.push_back(slot ? slot->name : "-");
    return out;
}
}  // namespace

TEST(RecycleQueueTest, AFullQueueReplacesItsNewestItemAndKeepsTheOldest) {
    Queue q(2);
    auto a = item("a"), b = item("b"), c = item("c");
    q.enqueue(a);
    q.enqueue(b);
    // The queue is full with a and b, so c takes b's slot and b is lost.
    q.enqueue(c);
    EXPECT_EQ(names(q), (std::vector<std::string>{"a", "c"}));
    // peek() looks at the newest item while dequeue() takes the oldest, so the two differ whenever
    // more than one item is queued.
    EXPECT_EQ(q.peek(), c);
    EXPECT_EQ(q.dequeue(), a);
    EXPECT_EQ(q.count(), 1);
    EXPECT_EQ(q.peek(), c);
    EXPECT_EQ(q.capacity(), 2);
}

TEST(RecycleQueueTest, DequeueTakesTheOldestAndCompactsTheRest) {
    Queue q(3);
    auto a = item("a"), b = item("b"), c = item("c");
    for (auto& x : {a, b, c}) q.enqueue(x);
    std::shared_ptr<Result> got;
    EXPECT_TRUE(q.tryDequeue(got));
    EXPECT_EQ(got, a);
    EXPECT_EQ(names(q), (std::vector<std::string>{"b", "c", "-"}));
    EXPECT_TRUE(q.tryPeek(got));
    EXPECT_EQ(got, c);
    q.clear();
    EXPECT_EQ(q.count(), 0);
    EXPECT_FALSE(q.tryDequeue(got));
    // A failed call also clears its output, which still held c from the peek above.
    EXPECT_EQ(got, nullptr);
    EXPECT_FALSE(q.tryPeek(got));
}

TEST(RecycleQueueTest, DistinctKeepsTheNewestCopyAndRemoveTheOldest) {
    Queue q(4);
    auto x = item("x"), y = item("y");
    q.enqueue(x);
    q.enqueue(y);
    q.enqueue(x);
    // Of x, y, x the first x goes and the rest move up, giving y, x. The returned slots include
    // the empty ones, hence a size of 4 beside a count of 2.
    const auto& slots = q.distinct(x);
    EXPECT_EQ(slots.size(), 4u);
    EXPECT_EQ(names(q), (std::vector<std::string>{"y", "x", "-", "-"}));
    EXPECT_EQ(q.count(), 2);

    q.enqueue(y);  // y, x, y
    EXPECT_TRUE(q.remove(y));
    EXPECT_EQ(names(q), (std::vector<std::string>{"x", "y", "-", "-"}));
    // Items are matched by pointer, not by name.
    EXPECT_FALSE(q.remove(item("y")));  // same text, another record
    EXPECT_TRUE(q.contains(x));
    EXPECT_FALSE(q.contains(item("x")));
}

TEST(RecycleQueueTest, NullItemsAreRefusedWithAnErrorLine) {
    Engine::LogCapture log;
    Queue q(10);
    EXPECT_FALSE(q.enqueue(nullptr));
    EXPECT_TRUE(log.contains("Failed enqueue(), item is null"));
    EXPECT_EQ(q.count(), 0);
    // Empty slots hold null, yet a search for null must not match them.
    EXPECT_FALSE(q.contains(nullptr));
    EXPECT_FALSE(q.remove(nullptr));
    q.distinct(nullptr);
    EXPECT_EQ(q.count(), 0);
}

TEST(RecycleQueueTest, EnumerationWalksEverySlot) {
    Queue q(10);
    q.enqueue(item("a"));
    q.enqueue(item("b"));
    int empty = 0, total = 0;
    // Iteration does not stop at the last item: with 2 of 10 slots filled it yields 8 nulls, so a
    // loop must test each slot before using it.
    for (const auto& slot : q) {
        ++total;
        if (!slot) ++empty;
    }
    EXPECT_EQ(total, 10);
    EXPECT_EQ(empty, 8);
}
