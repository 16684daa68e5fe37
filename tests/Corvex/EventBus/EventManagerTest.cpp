/*
 * Checks the event bus: listeners are stored under enum keys, and Invoke calls them in order with
 * an argument object that afterwards goes back to a pool for its type. The usual path is Allocate,
 * Config with a key, then Invoke, which the fixture's raise wraps up. Handlers are told apart by
 * target and method or number, and this identity serves for duplicate checks and removal. The
 * tests also cover changes made during a raise, handlers that throw and targets that die. The bus
 * is process-wide, so its state is reset around each test.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "Corvex/Debug/Console.h"
#include "Corvex/EventBus/EventManager.h"
#include "Corvex/ProcessState.h"
#include "Engine/Core/LifeToken.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"

using namespace Corvex::Events;

namespace {

enum class eFish { Caught = 0, Lost = 1, Sold = 2 };
// Spent has the same number as eFish::Sold, so a key that held the number alone would mix up the
// two.
enum class eGold { Changed = 0, Spent = 2 };

class FishEventArgs : public BaseEventArgs {
public:
    // Hides the base Config to take the id as well, and returns the derived type so that the call
    // can be chained into Invoke.
    FishEventArgs* Config(EventKey key, int fishId) {
        BaseEventArgs::Config(key);
        id = fishId;
        return this;
    }
    // Clears the payload, so a reused object does not carry an old id into its next event.
    void Dispose() override {
        BaseEventArgs::Dispose();
        id = 0;
    }
    int id = 0;
};

// Adds no data. As a separate type it has a pool of its own, apart from that of FishEventArgs.
class OtherArgs : public BaseEventArgs {};

// Records what it hears; two methods so identity can be told apart.
struct Listener {
    explicit Listener(std::string name, std::vector<std::string>& journal) : m_name(std::move(name)), m_journal(journal) {}
    void onFish(FishEventArgs& a) { m_journal.push_back(m_name + ":" + std::to_string(a.id)); }
    void onAny(BaseEventArgs& a) { m_journal.push_back(m_name + ".any:" + std::string(a.eventType.memberName())); }
    std::string m_name;
    // A reference, so the journal has to outlive the listener; the tests use the fixture's member.
    std::vector<std::string>& m_journal;
};

class EventManagerTest : public ::testing::Test {
protected:
    // Also clears handlers left registered by an earlier test, whose local listeners no longer
    // exist.
    void SetUp() override { Corvex::resetProcessState(); }
    void TearDown() override { Corvex::resetProcessState(); }
    // Invoke takes the object back after the handlers have run, so the caller keeps no pointer to
    // it.
    static void raise(eFish key, int id) { EventManagerEx::Invoke(EventManager::Allocate<FishEventArgs>()->Config(key, id)); }
    std::vector<std::string> journal;
};

TEST_F(EventManagerTest, ChainRunsInOrderAndDuplicateWarns) {
    Engine::LogCapture cap;
    Listener a("a", journal), b("b", journal);
    EventManager::AddListener(eFish::Caught, {&a, &Listener::onFish});
    EventManager::AddListener(eFish::Caught, {&b, &Listener::onFish});
    // Same target and same method as the first entry: refused with a warning. The next line
    // differs in the method alone and is accepted.
    EventManager::AddListener(eFish::Caught, {&a, &Listener::onFish});
    EventManager::AddListener(eFish::Caught, {&a, &Listener::onAny});
    EventManager::AddListener(eFish::Caught, nullptr);
    EXPECT_EQ(cap.count("Same action exist：eFish.Caught"), 1);
    EXPECT_EQ(cap.count("Action is null"), 1);
    // Exactly two, so the null handler and the duplicate each warned once and nothing else did.
    EXPECT_EQ(cap.count(Engine::LogType::Warning), 2);
    raise(eFish::Caught, 7);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:7", "b:7", "a.any:Caught"}));
}

TEST_F(EventManagerTest, WarningsIgnoreConsoleLevel) {
    Engine::LogCapture cap;
    // Off would silence Console::warning, so the two warnings expected below must reach the log by
    // another way.
    Corvex::Console::setLevel(Corvex::Console::eLevel::Off);
    Listener a("a", journal);
    EventManager::AddListener(eFish::Caught, {&a, &Listener::onFish});
    EventManager::AddListener(eFish::Caught, {&a, &Listener::onFish});
    // This method was never registered for the listener, so the removal finds nothing and warns.
    EventManager::RemoveListener(EventHandler(&a, &Listener::onAny));
    Corvex::Console::setLevel(Corvex::Console::eLevel::Max);
    EXPECT_TRUE(cap.contains(Engine::LogType::Warning, "Same action exist：eFish.Caught"));
    EXPECT_TRUE(cap.contains(Engine::LogType::Warning, "A satisfied index does not exist. ！"));
}

TEST_F(EventManagerTest, KeysOfDifferentEnumerationsAreSeparate) {
    Listener a("a", journal);
    EventManager::AddListener(eFish::Sold, {&a, &Listener::onAny});
    // Spent and Sold both have the value 2, yet the Sold listener must not hear this one.
    EventManagerEx::Invoke(EventManager::Allocate<OtherArgs>()->Config(eGold::Spent));
    EXPECT_TRUE(journal.empty());
    EventManagerEx::Invoke(EventManager::Allocate<OtherArgs>()->Config(eFish::Sold));
    EXPECT_EQ(journal, std::vector<std::string>{"a.any:Sold"});
}

TEST_F(EventManagerTest, InterruptDropsEvents) {
    Listener a("a", journal);
    EventManager::AddListener(eFish::Caught, {&a, &Listener::onFish});
    EventManager::setInterrupt(true);
    raise(eFish::Caught, 1);
    EXPECT_TRUE(journal.empty());
    // An event dropped during an interrupt is not put into the pool either.
    EXPECT_EQ(EventManager::recycledCount<FishEventArgs>(), 0u);
    EventManager::setInterrupt(false);
    raise(eFish::Caught, 2);
    EXPECT_EQ(journal, std::vector<std::string>{"a:2"});
    EXPECT_EQ(EventManager::recycledCount<FishEventArgs>(), 1u);
}

TEST_F(EventManagerTest, ArgumentObjectsReusedOnlyFromFullPool) {
    std::vector<FishEventArgs*> raised;
    for (int i = 1; i <= 60; ++i) {
        auto* args = EventManager::Allocate<FishEventArgs>();
        // All earlier objects are already back in the pool, yet with fewer than 60 there Allocate
        // must still make a new one.
        for (auto* r : raised) ASSERT_NE(args, r) << "reused below 60 at " << i;
        raised.push_back(args);
        EventManagerEx::Invoke(args->Config(eFish::Lost, i));
    }
    EXPECT_EQ(EventManager::recycledCount<FishEventArgs>(), 60u);
    auto* reused = EventManager::Allocate<FishEventArgs>();
    // The pool works as a queue: the object that was returned first is handed out first.
    EXPECT_EQ(reused, raised.front());
    EXPECT_EQ(reused->id, 0);  // cleared
    EXPECT_EQ(EventManager::recycledCount<FishEventArgs>(), 59u);
    // The pool now holds 59, below the threshold, so this one is newly made although spare objects
    // are there.
    auto* fresh = EventManager::Allocate<FishEventArgs>();
    for (auto* r : raised) EXPECT_NE(fresh, r);
    // Brings the pool back to 60, which leaves no room for the next object. The order of these two
    // calls decides which one is kept.
    EventManagerEx::Invoke(reused->Config(eFish::Lost, 1));
    EventManagerEx::Invoke(fresh->Config(eFish::Lost, 2));  // over capacity: freed
    EXPECT_EQ(EventManager::recycledCount<FishEventArgs>(), 60u);
    EXPECT_EQ(EventManager::recycledCount<OtherArgs>(), 0u);
}

TEST_F(EventManagerTest, RaisingTheSameObjectTwiceKeepsItOnce) {
    Listener a("a", journal);
    EventManager::AddListener(eFish::Caught, {&a, &Listener::onFish});
    auto* args = EventManager::Allocate<FishEventArgs>()->Config(eFish::Caught, 5);
    EventManagerEx::Invoke(args);
    EventManagerEx::Invoke(args);
    // The second raise still hears 5, so the first return to the pool did not clear the object.
    EXPECT_EQ(journal, (std::vector<std::string>{"a:5", "a:5"}));
    // Pooled twice, the same object could be handed to two callers at once.
    EXPECT_EQ(EventManager::recycledCount<FishEventArgs>(), 1u);
    EXPECT_EQ(args->id, 0);  // the second recycle cleared it
}

TEST_F(EventManagerTest, NestedRaiseAndChangesDuringRaise) {
    Listener inner("inner", journal);
    EventManager::AddListener(eFish::Sold, {&inner, &Listener::onAny});
    // Its address serves as the target in the handler identities, together with a number. The
    // value itself is never used.
    int outerTag = 0;
    EventManager::AddListener(eFish::Caught, EventHandler::bind(&outerTag, 1, [&](BaseEventArgs&) {
                                  journal.push_back("outer1");
                                  // The nested raise runs to its end before the outer chain goes
                                  // on, so its entry comes before outer2.
                                  raise(eFish::Sold, 3);
                                  EventManager::AddListener(eFish::Caught, EventHandler::bind(&outerTag, 3, [&](BaseEventArgs&) {
                                                                journal.push_back("late");
                                                            }));
                                  // The empty body does not matter: target and number 2 are enough
                                  // to find the handler to remove.
                                  EventManager::RemoveListener(eFish::Caught, EventHandler::bind(&outerTag, 2, [](BaseEventArgs&) {}));
                              }));
    EventManager::AddListener(eFish::Caught,
                              EventHandler::bind(&outerTag, 2, [&](BaseEventArgs&) { journal.push_back("outer2"); }));
    raise(eFish::Caught, 1);
    // The running raise keeps the handlers it started with: the removed outer2 still runs and the
    // added one does not.
    EXPECT_EQ(journal, (std::vector<std::string>{"outer1", "inner.any:Sold", "outer2"}));
    journal.clear();
    raise(eFish::Caught, 1);
    // Now both changes apply. The first handler adds number 3 again in each raise, but the
    // duplicate is refused, so "late" appears once.
    EXPECT_EQ(journal, (std::vector<std::string>{"outer1", "inner.any:Sold", "late"}));
}

TEST_F(EventManagerTest, RemoveWithoutKeyTakesFirstKeyOnly) {
    Listener a("a", journal);
    EventManager::AddListener(eFish::Caught, {&a, &Listener::onAny});
    EventManager::AddListener(eFish::Lost, {&a, &Listener::onAny});
    // No key is given, so the handler is taken from the first key that has it and stays registered
    // under Lost.
    EventManager::RemoveListener(EventHandler(&a, &Listener::onAny));
    EXPECT_EQ(EventManager::listenerCount(eFish::Caught), 0u);
    EXPECT_EQ(EventManager::listenerCount(eFish::Lost), 1u);
    EventManager::RemoveListener(eFish::Lost, EventHandler(&a, &Listener::onFish));  // not there: no change
    EXPECT_EQ(EventManager::listenerCount(eFish::Lost), 1u);
    // With a key and no handler, the whole list for that key goes.
    EventManager::RemoveListener(eFish::Lost);
    EXPECT_EQ(EventManager::listenerCount(eFish::Lost), 0u);
}

TEST_F(EventManagerTest, HandlerExceptionReachesRaiserAndStopsChain) {
    Listener b("b", journal);
    int tag = 0;
    EventManager::AddListener(eFish::Caught,
                              EventHandler::bind(&tag, 0, [](BaseEventArgs&) { throw std::runtime_error("handler"); }));
    EventManager::AddListener(eFish::Caught, {&b, &Listener::onFish});
    EXPECT_THROW(raise(eFish::Caught, 1), std::runtime_error);
    EXPECT_TRUE(journal.empty());
    // The exception leaves Invoke before the argument object is returned, so the pool stays empty.
    EXPECT_EQ(EventManager::recycledCount<FishEventArgs>(), 0u);
}

struct FishWatcher : Engine::Component {
    void onFish(FishEventArgs& a) { ++(*heard); last = a.id; }
    // Points to a counter outside the component, so the count can still be read after the
    // component has been destroyed.
    int* heard = nullptr;
    int last = 0;
};

TEST_F(EventManagerTest, DestroyedComponentIsSkipped) {
    int heard = 0;
    auto* obj = Engine::Object::create("watcher");
    auto* w = obj->addComponent<FishWatcher>();
    w->heard = &heard;
    EventManager::AddListener(eFish::Caught, {w, &FishWatcher::onFish});
    raise(eFish::Caught, 4);
    EXPECT_EQ(heard, 1);
    Engine::Object::destroyImmediate(obj);
    raise(eFish::Caught, 5);
    // The handler was never removed from the bus; the raise skips it because its component is
    // gone.
    EXPECT_EQ(heard, 1);
}

// A handler on a dead target is never called, also when the target goes during the raise that would reach it:
// a component destroyed by an earlier handler, and a plain object whose life token ends in one.
struct PlainWatcher {
    // Its end tells the bus that the owner is gone, for objects that are not engine components.
    Engine::LifeToken life;
};

TEST_F(EventManagerTest, AReceiverDestroyedDuringTheRaiseIsNotCalled) {
    std::vector<std::string> heard;
    auto* obj = Engine::Object::create("watcher");
    auto* w = obj->addComponent<FishWatcher>();
    int componentHeard = 0;
    w->heard = &componentHeard;
    // Held by pointer so that the first handler can end its life in the middle of a raise.
    auto plain = std::make_unique<PlainWatcher>();
    EventManager::AddListener(eFish::Caught, EventHandler::bind(this, 1, [&](BaseEventArgs&) {
        heard.push_back("first");
        Engine::Object::destroyImmediate(obj);
        obj = nullptr;  // the second raise finds nothing left to destroy
        plain.reset();
    }));
    EventManager::AddListener(eFish::Caught, {w, &FishWatcher::onFish});
    // Ties the handler to the token: once that has ended, the handler is passed over and the
    // target pointer is not used.
    EventManager::AddListener(eFish::Caught, EventHandler::bindWhile(plain->life, plain.get(), 2, [&](BaseEventArgs&) {
        heard.push_back("plain");
    }));
    EventManager::AddListener(eFish::Caught, EventHandler::bind(this, 3, [&](BaseEventArgs&) { heard.push_back("last"); }));
    raise(eFish::Caught, 1);
    EXPECT_EQ(componentHeard, 0);
    // Both dead targets are passed over without cutting the chain short: the last handler still
    // runs.
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "last"}));
    raise(eFish::Caught, 2);
    EXPECT_EQ(componentHeard, 0);
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "last", "first", "last"}));
}

TEST_F(EventManagerTest, ABoundHandlerWhoseTargetLivesIsCalled) {
    PlainWatcher plain;
    int n = 0;
    // The counterpart to the test above: while the token lasts the handler does run, so the
    // silence there comes from the ended life and not from the way it was bound.
    EventManager::AddListener(eFish::Caught, EventHandler::bindWhile(plain.life, &plain, 1, [&](BaseEventArgs&) { ++n; }));
    raise(eFish::Caught, 1);
    raise(eFish::Caught, 2);
    EXPECT_EQ(n, 2);
}

}  // namespace
