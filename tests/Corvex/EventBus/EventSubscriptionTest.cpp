/*
 * Checks how long a handler added with EventManager::subscribe keeps being called, and which
 * records reach it. Most tests raise CastArgs records through the fixture's cast, let the handlers
 * write to a journal or counter, and then compare that and listenerCount with what should be left.
 * All tests use one process-wide bus, so the fixture resets it around each of them. A subscription
 * object stands for one handler, and ending it by scope, reset or its holder's destruction takes
 * that handler off.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Corvex/EventBus/EventManager.h"
#include "Corvex/ProcessState.h"
#include "Engine/Core/LifeToken.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"

using namespace Corvex::Events;

namespace {

// The bus builds its log text from these names: eNet::Cast appears as "eNet.Cast" in the messages
// checked below.
enum class eNet { Cast = 0, Reel = 1 };

// Config hides the base version to take the payload too, and returns the derived type so that
// Allocate, Config and Invoke chain in one expression.
class CastArgs : public BaseEventArgs {
public:
    CastArgs* Config(EventKey key, int power) {
        BaseEventArgs::Config(key);
        this->power = power;
        return this;
    }
    // Clears the payload together with the base part, so a record used again does not carry the
    // power of an earlier raise.
    void Dispose() override {
        BaseEventArgs::Dispose();
        power = 0;
    }
    int power = 0;
};

class ReelArgs : public BaseEventArgs {};
// A record that derives from the expected one is still another record.
class StrongCastArgs : public CastArgs {};

// Resets on both sides of a test, because a handler or a key's record class left over from one
// would change the counts and refusals of the next.
class EventSubscriptionTest : public ::testing::Test {
protected:
    void SetUp() override { Corvex::resetProcessState(); }
    void TearDown() override { Corvex::resetProcessState(); }
    static void cast(int power) { EventManagerEx::Invoke(EventManager::Allocate<CastArgs>()->Config(eNet::Cast, power)); }
    // Kept as a list rather than a counter because the tests also check the order in which
    // handlers ran.
    std::vector<std::string> journal;
};

// The powers number the raises: 3 before the move, 4 after it, 5 with nobody subscribed, 6 during
// the second subscription and 7 after its reset. So 5 and 7 must be missing from the journal.
TEST_F(EventSubscriptionTest, HandlerReceivesItsRecordUntilTheSubscriptionGoes) {
    {
        auto sub = EventManager::subscribe<CastArgs>(eNet::Cast, [&](const CastArgs& a) {
            journal.push_back("cast:" + std::to_string(a.power));
        });
        EXPECT_TRUE(sub.active());
        EXPECT_EQ(EventManager::listenerCount(eNet::Cast), 1u);
        cast(3);
        // A moved subscription is still the one handler; the moved-from one removes nothing.
        EventSubscription moved = std::move(sub);
        EXPECT_FALSE(sub.active());
        EXPECT_TRUE(moved.active());
        cast(4);
        EXPECT_EQ(EventManager::listenerCount(eNet::Cast), 1u);
    }
    EXPECT_EQ(EventManager::listenerCount(eNet::Cast), 0u);
    cast(5);
    auto again = EventManager::subscribe<CastArgs>(eNet::Cast, [&](const CastArgs& a) {
        journal.push_back("again:" + std::to_string(a.power));
    });
    cast(6);
    again.reset();
    EXPECT_FALSE(again.active());
    cast(7);
    EXPECT_EQ(journal, (std::vector<std::string>{"cast:3", "cast:4", "again:6"}));
}

// Both handlers share key and record class and name no owner, so the reset has to find its handler
// by the subscription itself.
TEST_F(EventSubscriptionTest, TwoSubscriptionsOfOneOwnerEndSeparately) {
    int a = 0, b = 0;
    auto first = EventManager::subscribe<CastArgs>(eNet::Cast, [&](const CastArgs&) { ++a; });
    auto second = EventManager::subscribe<CastArgs>(eNet::Cast, [&](const CastArgs&) { ++b; });
    first.reset();
    cast(1);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
}

TEST_F(EventSubscriptionTest, WrongRecordClassIsRefusedAndLogged) {
    Engine::LogCapture cap;
    int heard = 0;
    // The first accepted handler binds the key to CastArgs; the refusals below are measured
    // against that.
    auto sub = EventManager::subscribe<CastArgs>(eNet::Cast, [&](const CastArgs&) { ++heard; });
    // Another class for the same key: refused at once.
    auto wrong = EventManager::subscribe<ReelArgs>(eNet::Cast, [&](const ReelArgs&) { ++heard; });
    EXPECT_FALSE(wrong.active());
    EXPECT_TRUE(cap.contains(Engine::LogType::Error, "Event eNet.Cast carries CastArgs; a handler for ReelArgs is refused"));
    EXPECT_EQ(EventManager::listenerCount(eNet::Cast), 1u);
    // A record of another class raised under the key never reaches the handler, a derived one neither.
    EventManagerEx::Invoke(EventManager::Allocate<ReelArgs>()->Config(eNet::Cast));
    // Config is inherited and returns CastArgs*, so the pointer's declared type matches the
    // handler. The skip therefore rests on the record's actual class.
    EventManagerEx::Invoke(EventManager::Allocate<StrongCastArgs>()->Config(eNet::Cast, 9));
    EXPECT_EQ(heard, 0);
    // One message for each of the two skipped raises. The cast that follows shows that a skip
    // leaves the handler subscribed.
    EXPECT_EQ(cap.count("Event eNet.Cast raised with another record than CastArgs; handler skipped"), 2);
    cast(2);
    EXPECT_EQ(heard, 1);
    // Other keys are free to carry other classes.
    auto reel = EventManager::subscribe<ReelArgs>(eNet::Reel, [&](const ReelArgs&) { ++heard; });
    EXPECT_TRUE(reel.active());
}

TEST_F(EventSubscriptionTest, AnEmptyKeyOrHandlerOrOwnerIsRefused) {
    Engine::LogCapture cap;
    auto noKey = EventManager::subscribe<CastArgs>(EventKey{}, [](const CastArgs&) {});
    // The cast gives the null pointer an owner's type, so the overload that takes an owner is the
    // one called.
    auto noOwner = EventManager::subscribe<CastArgs>(eNet::Cast, static_cast<Engine::Referable*>(nullptr), [](const CastArgs&) {});
    EXPECT_FALSE(noKey.active());
    EXPECT_FALSE(noOwner.active());
    // Each refusal logs its own message once and returns an inactive subscription, so a caller can
    // test active() instead of catching an error.
    EXPECT_EQ(cap.count("Action is null"), 1);
    EXPECT_EQ(cap.count("Event eNet.Cast: a subscription without its owner is refused"), 1);
    EXPECT_EQ(EventManager::listenerCount(eNet::Cast), 0u);
}

// Both owner and holder of its subscription. The handler captures this and a reference to the
// journal, so it must not run once either is gone; destroying the component destroys m_sub and
// ends it.
struct Receiver : Engine::Component {
    void listen(std::vector<std::string>& journal) {
        m_sub = EventManager::subscribe<CastArgs>(eNet::Cast, this, [this, &journal](const CastArgs& a) {
            journal.push_back(name() + ":" + std::to_string(a.power));
        });
    }
    std::string name() const { return object() ? object()->name() : std::string("?"); }
    EventSubscription m_sub;
};

// Members are destroyed in reverse order, so sub ends before life does.
struct PlainReceiver {
    Engine::LifeToken life;
    EventSubscription sub;
};

// Receivers that an earlier handler destroys in the same raise: a component holding its subscription, a plain
// object holding its own, and a subscription kept elsewhere whose owner's life token ends.
TEST_F(EventSubscriptionTest, AReceiverDestroyedDuringTheRaiseIsNotCalled) {
    auto* obj = Engine::Object::create("rod");
    obj->addComponent<Receiver>();
    auto plain = std::make_unique<PlainReceiver>();
    auto owner = std::make_unique<PlainReceiver>();
    // Subscribed first, and so called before the receivers it destroys. It runs again on the
    // second raise, when obj is already null and resetting the empty pointers does nothing.
    auto killer = EventManager::subscribe<CastArgs>(eNet::Cast, [&](const CastArgs&) {
        journal.push_back("killer");
        if (obj) Engine::Object::destroyImmediate(obj);
        obj = nullptr;
        plain.reset();
        owner.reset();
    });
    obj->getComponent<Receiver>()->listen(journal);
    plain->sub = EventManager::subscribe<CastArgs>(eNet::Cast, [&](const CastArgs&) { journal.push_back("plain"); });
    auto keptElsewhere =
        EventManager::subscribe<CastArgs>(eNet::Cast, owner->life, [&](const CastArgs&) { journal.push_back("owned"); });
    auto last = EventManager::subscribe<CastArgs>(eNet::Cast, [&](const CastArgs&) { journal.push_back("last"); });
    // The five are killer, rod's, plain's, the owned one and last. After the raise killer, the
    // owned one and last remain, which makes three.
    EXPECT_EQ(EventManager::listenerCount(eNet::Cast), 5u);
    cast(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"killer", "last"}));
    // The destroyed receivers took their handlers off; the one whose owner died is skipped until it goes.
    EXPECT_EQ(EventManager::listenerCount(eNet::Cast), 3u);
    cast(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"killer", "last", "killer", "last"}));
    keptElsewhere.reset();
    EXPECT_EQ(EventManager::listenerCount(eNet::Cast), 2u);
}

TEST_F(EventSubscriptionTest, AComponentOwnerThatLivesIsCalledAndASubscriptionAddedDuringARaiseWaits) {
    auto* obj = Engine::Object::create("boat");
    obj->addComponent<Receiver>()->listen(journal);
    // Declared before adder, whose handler assigns to it, so it is destroyed after adder.
    EventSubscription late;
    auto adder = EventManager::subscribe<CastArgs>(eNet::Cast, [&](const CastArgs&) {
        // The test on late keeps the second raise from subscribing again. The first raise adds the
        // handler without calling it, so "late" appears once, after "boat:2".
        if (!late) late = EventManager::subscribe<CastArgs>(eNet::Cast, [&](const CastArgs&) { journal.push_back("late"); });
    });
    cast(1);
    cast(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"boat:1", "boat:2", "late"}));
    Engine::Object::destroyImmediate(obj);
}

// The method form: the record class is the one the method takes; a method of the base class takes any record.
struct Gauge : Engine::Component {
    void onCast(CastArgs& a) { powers.push_back(a.power); }
    void onAnything(BaseEventArgs& a) { keys.push_back(std::string(a.eventType.memberName())); }
    std::vector<int> powers;
    std::vector<std::string> keys;
    // Declared last and so destroyed first: the handlers are off before the vectors they write to
    // go.
    std::vector<EventSubscription> subs;
};

TEST_F(EventSubscriptionTest, AMethodSubscriptionTakesItsMethodsRecordAndEndsWithTheComponent) {
    Engine::LogCapture cap;
    auto* obj = Engine::Object::create("gauge");
    auto* g = obj->addComponent<Gauge>();
    g->subs.push_back(EventManager::subscribe(eNet::Cast, g, &Gauge::onCast));
    g->subs.push_back(EventManager::subscribe(eNet::Cast, g, &Gauge::onAnything));
    g->subs.push_back(EventManager::subscribe(eNet::Reel, g, &Gauge::onAnything));
    // The base-class handler fixed nothing: Reel may still carry its own class.
    auto reel = EventManager::subscribe<ReelArgs>(eNet::Reel, [](const ReelArgs&) {});
    EXPECT_TRUE(reel.active());
    cast(8);
    EventManagerEx::Invoke(EventManager::Allocate<ReelArgs>()->Config(eNet::Reel));
    EXPECT_EQ(g->powers, std::vector<int>{8});
    EXPECT_EQ(g->keys, (std::vector<std::string>{"Cast", "Reel"}));
    // Handlers for CastArgs and for the base class share the Cast key without a class conflict.
    EXPECT_EQ(cap.count(Engine::LogType::Error), 0);
    Engine::Object::destroyImmediate(obj);
    EXPECT_EQ(EventManager::listenerCount(eNet::Cast), 0u);
    // The one left is the test's own reel, which does not depend on the gauge.
    EXPECT_EQ(EventManager::listenerCount(eNet::Reel), 1u);
    // g points to a destroyed component here, so a handler left behind would write into freed
    // memory.
    cast(9);
}

TEST_F(EventSubscriptionTest, ClearingTheBusEndsNothingItCannotFind) {
    int heard = 0;
    auto sub = EventManager::subscribe<CastArgs>(eNet::Cast, [&](const CastArgs&) { ++heard; });
    // Drops the handlers and also the record class bound to each key, so sub outlives its entry
    // and ReelArgs is accepted for Cast below.
    Corvex::resetProcessState();
    cast(1);
    EXPECT_EQ(heard, 0);
    sub.reset();  // the bus no longer knows the key: nothing to remove, nothing logged
    EXPECT_EQ(EventManager::listenerCount(eNet::Cast), 0u);
    // After a clear the key may carry another class.
    auto reel = EventManager::subscribe<ReelArgs>(eNet::Cast, [&](const ReelArgs&) { ++heard; });
    EXPECT_TRUE(reel.active());
}

}  // namespace
