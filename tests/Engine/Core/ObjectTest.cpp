/*
 * Follows objects and components from creation to destruction: lifecycle hooks, handles,
 * activation, lookups, sibling order and hierarchy notices. Components append texts to g_events,
 * and a test usually empties it just before the action it wants to observe. Driver::step() runs
 * one frame, which starts new components and carries out destruction requested with
 * Object::destroy. The last tests destroy objects from inside hooks, while the engine is still
 * walking those objects or their components.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Core/Application.h"
#include "Engine/Core/AwakeScope.h"
#include "Engine/Core/Driver.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "tests/support/EngineFixture.h"

using namespace Engine;

namespace {

// Shared by all recording components, so the order between different objects can be checked too.
// The fixture empties it before each test.
std::vector<std::string> g_events;

// Records every hook it sees as "<label>.<hook>".
class Recorder : public Component {
public:
    explicit Recorder(std::string label) : m_label(std::move(label)) {}
    void awake() override { g_events.push_back(m_label + ".awake"); }
    void onEnable() override { g_events.push_back(m_label + ".onEnable"); }
    void start() override { g_events.push_back(m_label + ".start"); }
    void update() override { g_events.push_back(m_label + ".update"); }
    void lateUpdate() override { g_events.push_back(m_label + ".lateUpdate"); }
    void onDisable() override { g_events.push_back(m_label + ".onDisable"); }
    void onDestroy() override { g_events.push_back(m_label + ".onDestroy"); }
    void onApplicationPause(bool paused) override { g_events.push_back(m_label + (paused ? ".pause" : ".resume")); }
    void onApplicationQuit() override { g_events.push_back(m_label + ".quit"); }

private:
    std::string m_label;
};

// Adds a Recorder on the first update it gets.
class Spawner : public Component {
public:
    void update() override {
        // Without this guard each frame would add another Recorder.
        if (m_spawned) return;
        m_spawned = true;
        // Runs while the engine is going through its updates, which is the situation
        // ComponentAddedDuringUpdateStartsNextFrame needs.
        object()->addComponent<Recorder>("late");
    }

private:
    bool m_spawned = false;
};

class Thrower : public Component {
public:
    void update() override { throw std::runtime_error("reel jammed"); }
};

// Has no hooks, so it can be added without leaving anything in g_events. SubMarker derives from it
// to show that a lookup by base type also finds derived components.
class Marker : public Component {};
class SubMarker : public Marker {};

class ObjectTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        TestSupport::EngineFixture::SetUp();
        g_events.clear();
    }
};

}  // namespace

TEST_F(ObjectTest, HooksRunInLifecycleOrder) {
    Object* o = Object::create("boat");
    o->addComponent<Recorder>("a");
    // awake and onEnable have run by the time addComponent returns, while start waits for the
    // first frame.
    EXPECT_EQ(g_events, (std::vector<std::string>{"a.awake", "a.onEnable"}));
    Driver::step();
    Driver::step();
    EXPECT_EQ(g_events, (std::vector<std::string>{"a.awake", "a.onEnable", "a.start", "a.update", "a.lateUpdate",
                                                  "a.update", "a.lateUpdate"}));
    g_events.clear();
    Object::destroy(o);
    EXPECT_TRUE(g_events.empty()) << "destroy waits for the end of the frame";
    Driver::step();
    // The object still gets a full frame of updates before it goes, and onDisable comes before
    // onDestroy.
    EXPECT_EQ(g_events, (std::vector<std::string>{"a.update", "a.lateUpdate", "a.onDisable", "a.onDestroy"}));
}

TEST_F(ObjectTest, ComponentAddedDuringUpdateStartsNextFrame) {
    Object* o = Object::create("spawner");
    o->addComponent<Spawner>();
    Driver::step();
    EXPECT_EQ(g_events, (std::vector<std::string>{"late.awake", "late.onEnable"}))
        << "added during update: created at once, no per-frame hook before its start";
    g_events.clear();
    Driver::step();
    EXPECT_EQ(g_events, (std::vector<std::string>{"late.start", "late.update", "late.lateUpdate"}));
}

TEST_F(ObjectTest, ThrowingUpdateIsLoggedAndNextComponentStillUpdates) {
    LogCapture log;
    Object* o = Object::create("rod");
    o->addComponent<Thrower>();
    Object::create("next")->addComponent<Recorder>("next");
    g_events.clear();
    Driver::step();
    Driver::step();
    // Two frames give two entries, so a component that throws is not switched off and is called
    // again in the next frame.
    EXPECT_EQ(log.count(LogType::Exception), 2) << "one log line per frame";
    // The entry must name the component's type, the object and the text of the exception.
    EXPECT_TRUE(log.contains(LogType::Exception, "Thrower"));
    EXPECT_TRUE(log.contains(LogType::Exception, "'rod'"));
    EXPECT_TRUE(log.contains(LogType::Exception, "reel jammed"));
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "next.update"), 2);
}

TEST_F(ObjectTest, DestroyedRefReadsNoneAfterFlushAndReusedSlotDoesNotRevive) {
    Object* o = Object::create("fish");
    auto* marker = o->addComponent<Marker>();
    Ref<Object> ref(o);
    Ref<Marker> markerRef(marker);
    // A handle to the base type made from the derived one has to follow the same component and
    // become empty with it.
    Ref<Component> asComponent = markerRef;
    Object::destroy(o);
    EXPECT_EQ(ref.get(), o) << "still there until the flush";
    Driver::step();
    EXPECT_EQ(ref.get(), nullptr);
    EXPECT_EQ(markerRef.get(), nullptr);
    EXPECT_EQ(asComponent.get(), nullptr);
    EXPECT_FALSE(ref);

    // New objects take the freed slots; the old handles must stay none.
    size_t slots = RefRegistry::slotCount();
    std::vector<Ref<Object>> fresh;
    for (int i = 0; i < 8; ++i) fresh.emplace_back(Object::create("new"));
    // Each of the 8 new objects needs two slots, one for itself and one for its Transform. The
    // dead object freed three: its own, its Transform's and the Marker's. So the count may grow by
    // at most 16 - 3 = 13.
    EXPECT_LE(RefRegistry::slotCount(), slots + 8 * 2 - 3) << "freed slots are reused";
    bool reused = false;
    for (auto& r : fresh) {
        // The old slot may have gone to a Transform instead of an Object, so both are compared.
        Ref<Transform> t(r->transform());
        reused = reused || r.slot() == ref.slot() || t.slot() == ref.slot();
    }
    EXPECT_TRUE(reused) << "the dead object's slot holds a new referee";
    // The slot is in use again and the old handle still reads null, so a handle must be matched by
    // more than its slot number.
    EXPECT_EQ(ref.get(), nullptr);
    EXPECT_EQ(markerRef.get(), nullptr);
    for (auto& r : fresh) EXPECT_NE(r.get(), nullptr);
}

TEST_F(ObjectTest, DestroyImmediateAndComponentRemoval) {
    Object* o = Object::create("crate");
    o->addComponent<Recorder>("r");
    auto* m = o->addComponent<Marker>();
    Ref<Marker> mRef(m);
    // Removal is deferred like Object::destroy: the handle stays valid until the frame has run.
    EXPECT_TRUE(o->removeComponent<Marker>());
    EXPECT_NE(mRef.get(), nullptr);
    Driver::step();
    EXPECT_EQ(mRef.get(), nullptr);
    EXPECT_EQ(o->getComponent<Marker>(), nullptr);
    EXPECT_EQ(o->componentCount(), 2);  // Transform and Recorder

    g_events.clear();
    Ref<Object> ref(o);
    Object::destroyImmediate(o);
    // No frame is needed here; the handle is empty and both hooks have run when destroyImmediate
    // returns.
    EXPECT_EQ(ref.get(), nullptr);
    EXPECT_EQ(g_events, (std::vector<std::string>{"r.onDisable", "r.onDestroy"}));
}

TEST_F(ObjectTest, ActivationDrivesEnableDisableAndDefersAwake) {
    Object* parent = Object::create("parent");
    Object* child = Object::create("child", parent);
    child->addComponent<Recorder>("c");
    // Turning off the parent leaves the child's own flag set and changes only its state in the
    // hierarchy, which is enough to call onDisable.
    parent->setActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    EXPECT_EQ(g_events.back(), "c.onDisable");

    Object* hidden = Object::create("hidden", parent);
    hidden->addComponent<Recorder>("h");
    EXPECT_EQ(g_events.back(), "c.onDisable") << "no awake on an inactive object";
    g_events.clear();
    parent->setActive(true);
    // The first child was awake before, so it gets onEnable alone; the hidden one gets the awake
    // it was still owed, followed by onEnable. Children are handled in sibling order.
    EXPECT_EQ(g_events, (std::vector<std::string>{"c.onEnable", "h.awake", "h.onEnable"}));

    auto* r = child->getComponent<Recorder>();
    g_events.clear();
    r->setEnabled(false);
    Driver::step();
    // The disabled component gets no more frame hooks, while the other starts in its first frame
    // as an active component.
    EXPECT_EQ(g_events, (std::vector<std::string>{"c.onDisable", "h.start", "h.update", "h.lateUpdate"}));
    EXPECT_FALSE(r->isActiveAndEnabled());
}

TEST_F(ObjectTest, ComponentLookupsFollowHierarchyOrderAndActivity) {
    Object* root = Object::create("root");
    Object* a = Object::create("a", root);
    Object* b = Object::create("b", root);
    Object* a1 = Object::create("a1", a);
    // Markers are added to b, a1 and root in that order, which differs from the hierarchy order
    // root, a1, b, so the tests below can tell the two apart.
    auto* mb = b->addComponent<Marker>();
    auto* ma1 = a1->addComponent<SubMarker>();
    auto* mroot = root->addComponent<Marker>();

    EXPECT_EQ(root->getComponentInChildren<Marker>(), mroot);
    EXPECT_EQ(a->getComponentInChildren<Marker>(), ma1);
    // The walk goes depth first, and so reaches a1, below a, before b.
    EXPECT_EQ(root->getComponentsInChildren<Marker>(), (std::vector<Marker*>{mroot, ma1, mb}));
    // The search upwards begins with the object itself; from a, which has no Marker, it goes on to
    // the root.
    EXPECT_EQ(a1->getComponentInParent<Marker>(), ma1);
    EXPECT_EQ(a->getComponentInParent<Marker>(), mroot);
    EXPECT_EQ(a1->getComponent<SubMarker>(), ma1);
    // The component on b is a plain Marker, and a base does not count as the derived type.
    EXPECT_EQ(b->getComponent<SubMarker>(), nullptr);

    a->setActive(false);
    EXPECT_EQ(root->getComponentsInChildren<Marker>(), (std::vector<Marker*>{mroot, mb}));
    EXPECT_EQ(root->getComponentsInChildren<Marker>(true), (std::vector<Marker*>{mroot, ma1, mb}));
    // The starting object gets no exception: when it is inactive, it and everything below it are
    // skipped unless the flag is given.
    EXPECT_EQ(a->getComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(a->getComponentInChildren<Marker>(true), ma1);

    EXPECT_EQ(Object::findFirstObjectOfType<SubMarker>(), nullptr) << "only active objects";
    EXPECT_EQ(Object::findFirstObjectOfType<SubMarker>(true), ma1);
    // Goes by age and not by hierarchy, so it returns the Marker on b although the root has one
    // too.
    EXPECT_EQ(Object::findFirstObjectOfType<Marker>(), mb) << "oldest first";
    EXPECT_EQ(Object::findObjectsOfType<Marker>().size(), 2u);
}

TEST_F(ObjectTest, SiblingOrderAndReparenting) {
    Object* root = Object::create("root");
    Object* a = Object::create("a", root);
    Object* b = Object::create("b", root);
    Object* c = Object::create("c", root);
    // Joins the names of the direct children, so the sibling order reads as a short word.
    auto names = [&] {
        std::string s;
        for (int i = 0; i < root->childCount(); ++i) s += root->child(i)->name();
        return s;
    };
    EXPECT_EQ(names(), "abc");
    c->setAsFirstSibling();
    EXPECT_EQ(names(), "cab");
    c->setAsLastSibling();
    EXPECT_EQ(names(), "abc");
    // The index is the place after the move: taking a out of "abc" leaves "bc", and putting it at
    // 1 gives "bac". An index past the end, such as 99, means the last place.
    a->setSiblingIndex(1);
    EXPECT_EQ(names(), "bac");
    a->setSiblingIndex(99);
    EXPECT_EQ(names(), "bca");
    EXPECT_EQ(a->siblingIndex(), 2);

    LogCapture log;
    // The root is an ancestor of a, so this would close a loop; the call logs an error and changes
    // nothing.
    root->setParent(a);
    EXPECT_EQ(root->parent(), nullptr) << "a parent below itself is refused";
    EXPECT_TRUE(log.contains(LogType::Error, "below"));

    b->setParent(c);
    EXPECT_EQ(names(), "ca");
    // A slash in the path goes down one level, here from c to its child b.
    EXPECT_EQ(root->findChild("c/b"), b);
    b->setParent(nullptr);
    EXPECT_EQ(b->parent(), nullptr);
    EXPECT_EQ(Object::find("b"), b);
}

TEST_F(ObjectTest, FindByTagSkipsInactive) {
    Object* a = Object::create("a");
    Object* b = Object::create("b");
    a->setTag("Player");
    b->setTag("Player");
    EXPECT_EQ(Object::findWithTag("Player"), a);
    a->setActive(false);
    // With a inactive, the search passes over it and returns the next object with the tag.
    EXPECT_EQ(Object::findWithTag("Player"), b);
    EXPECT_EQ(Object::findObjectsWithTag("Player").size(), 1u);
    EXPECT_EQ(Object::findWithTag("Enemy"), nullptr);
}

TEST_F(ObjectTest, PauseAndQuitReachActiveComponents) {
    Object::create("on")->addComponent<Recorder>("on");
    Object* off = Object::create("off");
    off->addComponent<Recorder>("off");
    off->setActive(false);
    g_events.clear();
    Application::setPaused(true);
    // The state does not change, so this must not give a second notice.
    Application::setPaused(true);
    Application::setPaused(false);
    Application::quit();
    // Two frames follow the request to quit, yet the notice may come only once.
    Driver::step();
    Driver::step();
    std::vector<std::string> notices;
    // The Recorder also logs its frame hooks, so only the notices are kept for the comparison.
    for (auto& e : g_events)
        if (e.find("pause") != std::string::npos || e.find("resume") != std::string::npos ||
            e.find("quit") != std::string::npos)
            notices.push_back(e);
    EXPECT_EQ(notices, (std::vector<std::string>{"on.pause", "on.resume", "on.quit"}));
}

namespace {
// A placement subclass, as the UI layer's rect transform is.
class PanelTransform : public Transform {
public:
    float width = 100.0f;
};

class HierarchyWatcher : public Component {
public:
    // The label is the object's name, so one class can watch several objects.
    void onTransformParentChanged() override { g_events.push_back(name() + ".parentChanged"); }
    void onTransformChildrenChanged() override { g_events.push_back(name() + ".childrenChanged"); }
};
}  // namespace

TEST_F(ObjectTest, TransformSubclassAndHierarchyNotices) {
    Object* panel = Object::createWith<PanelTransform>("panel");
    // transform() returns the base type, so the cast shows whether the object was really built
    // with the subclass.
    auto* pt = dynamic_cast<PanelTransform*>(panel->transform());
    ASSERT_NE(pt, nullptr);
    EXPECT_EQ(panel->getComponent<PanelTransform>(), pt);
    EXPECT_EQ(pt->typeName(), "{anonymous}::PanelTransform");

    Object* other = Object::create("other");
    panel->addComponent<HierarchyWatcher>();
    other->addComponent<HierarchyWatcher>();
    Object* item = Object::create("item", panel);
    item->addComponent<HierarchyWatcher>();
    Object::create("item2", panel);
    g_events.clear();
    item->setParent(other);
    // The moved object hears first, then the old parent and last the new one.
    EXPECT_EQ(g_events, (std::vector<std::string>{"item.parentChanged", "panel.childrenChanged", "other.childrenChanged"}));
    g_events.clear();
    // The first child is now item2, since item has moved away. It has no watcher, so only the
    // parent's notice appears.
    Object::destroyImmediate(panel->child(0));
    EXPECT_EQ(g_events, (std::vector<std::string>{"panel.childrenChanged"}));
}

TEST_F(ObjectTest, AwakeWaitsForTheBatchUnlessAskedAtOnce) {
    {
        // Holds back awake until the end of the enclosing block, while ImmediateAwake lifts that
        // for its own inner block. So b, created second, wakes first, and a follows when the batch
        // is destroyed.
        AwakeBatch batch;
        Object::create("a")->addComponent<Recorder>("a");
        {
            ImmediateAwake now;
            Object::create("b")->addComponent<Recorder>("b");
        }
        EXPECT_EQ(g_events, (std::vector<std::string>{"b.awake", "b.onEnable"}));
    }
    EXPECT_EQ(g_events, (std::vector<std::string>{"b.awake", "b.onEnable", "a.awake", "a.onEnable"}));
}

TEST_F(ObjectTest, DelayedDestroyWaitsForGameTime) {
    Ref<Object> spark(Object::create("spark"));
    Object* holder = Object::create("holder");
    Ref<Marker> marker(holder->addComponent<Marker>());
    Object::destroy(spark.get(), 0.5f);
    Object::destroy(marker.get(), 0.25f);
    // Game time is now 0.2, short of both delays. The next frame makes it 0.3, past the Marker's
    // 0.25 but not the object's 0.5.
    Driver::run(2, 0.1f);
    EXPECT_NE(spark.get(), nullptr);
    EXPECT_NE(marker.get(), nullptr);
    Driver::run(1, 0.1f);
    EXPECT_EQ(marker.get(), nullptr);
    EXPECT_NE(spark.get(), nullptr);
    Time::setTimeScale(0.0f);
    Driver::run(10, 0.1f);
    EXPECT_NE(spark.get(), nullptr) << "game time stands still";
    Time::setTimeScale(1.0f);
    // The ten frames at scale zero added nothing, so these two bring the time from 0.3 to 0.5.
    Driver::run(2, 0.1f);
    EXPECT_EQ(spark.get(), nullptr);
}

namespace {
// Destroys its own object at once inside the named hook, then throws.
class SelfDestructThrower : public Component {
public:
    explicit SelfDestructThrower(std::string hook) : m_hook(std::move(hook)) {}
    void start() override { maybe("start"); }
    void update() override { maybe("update"); }
    void lateUpdate() override { maybe("lateUpdate"); }
    void onApplicationPause(bool) override { maybe("onApplicationPause"); }

private:
    void maybe(const char* hook) {
        if (m_hook != hook) return;
        // From here on the component itself may be gone, so no member may be used; the throw needs
        // only a literal.
        Object::destroyImmediate(object());
        throw std::runtime_error("line snapped");
    }
    std::string m_hook;
};
}  // namespace

TEST_F(ObjectTest, HookThatDestroysItsObjectThenThrowsIsLoggedWithoutTouchingIt) {
    for (const char* hook : {"start", "update", "lateUpdate", "onApplicationPause"}) {
        SCOPED_TRACE(hook);
        LogCapture log;
        g_events.clear();
        Object* o = Object::create("float");
        o->addComponent<SelfDestructThrower>(hook);
        Ref<Object> ref(o);
        Object::create("after")->addComponent<Recorder>("after");
        // Sets off start, update and lateUpdate; the pause hook needs the extra calls below.
        Driver::step();
        if (std::string(hook) == "onApplicationPause") {
            Application::setPaused(true);
            // This would call the pause hook again, but its component no longer exists, so the
            // count of exceptions stays at one.
            Application::setPaused(false);
            Driver::step();
        }
        EXPECT_EQ(ref.get(), nullptr);
        EXPECT_EQ(log.count(LogType::Exception), 1);
        EXPECT_TRUE(log.contains(LogType::Exception, std::string("SelfDestructThrower.") + hook));
        EXPECT_TRUE(log.contains(LogType::Exception, "line snapped"));
        // The object's name can no longer be read, so the entry has this wording in its place.
        EXPECT_TRUE(log.contains(LogType::Exception, "destroyed object"));
        EXPECT_GE(std::count(g_events.begin(), g_events.end(), "after.update"), 1) << "the frame went on";
        // Removed so that the next turn starts without it.
        Object::destroyImmediate(Object::find("after"));
    }
}

namespace {
// Destroys `victim` at once from the named hook; the components after it on the same object still exist.
class Wrecker : public Component {
public:
    // Only points to the handle, which the test owns and must keep alive for as long as the
    // component can be called.
    Wrecker(std::string hook, Ref<Object>* victim) : m_hook(std::move(hook)), m_victim(victim) {}
    void onEnable() override { maybe("onEnable"); }
    void onDisable() override { maybe("onDisable"); }
    void onDestroy() override { maybe("onDestroy"); }
    void onTransformParentChanged() override { maybe("onTransformParentChanged"); }

private:
    void maybe(const char* hook) {
        // Does nothing while the handle is empty, either because the test has not filled it yet or
        // because the victim is already gone. This keeps hooks that run during addComponent from
        // striking too early.
        if (m_hook == hook && m_victim->get()) Object::destroyImmediate(m_victim->get());
    }
    std::string m_hook;
    Ref<Object>* m_victim;
};
}  // namespace

TEST_F(ObjectTest, HookMayDestroyItsOwnOrAChildObjectAtOnceDuringActivationAndDestruction) {
    struct Case {
        const char* hook;
        bool childIsVictim;  // else the object holding the hook
        std::function<void(Object* parent, Object* child)> act;
    };
    // Objects start active, so the onEnable cases first turn the parent off. The onDestroy cases
    // come in pairs because immediate destruction and the flush at the end of a frame are separate
    // requests. The last two need a new parent to set off the notice.
    const Case cases[] = {
        {"onDisable", false, [](Object* p, Object*) { p->setActive(false); }},
        {"onDisable", true, [](Object* p, Object*) { p->setActive(false); }},
        {"onEnable", false, [](Object* p, Object*) { p->setActive(false); p->setActive(true); }},
        {"onEnable", true, [](Object* p, Object*) { p->setActive(false); p->setActive(true); }},
        {"onDestroy", true, [](Object* p, Object*) { Object::destroyImmediate(p); }},
        {"onDestroy", true, [](Object* p, Object*) { Object::destroy(p); Driver::step(); }},
        {"onTransformParentChanged", false, [](Object* p, Object*) { p->setParent(Object::create("dock")); }},
        {"onTransformParentChanged", true, [](Object* p, Object*) { p->setParent(Object::create("dock")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hook) + (c.childIsVictim ? " kills the child" : " kills its own object"));
        g_events.clear();
        Object* parent = Object::create("parent");
        Object* child = Object::create("child", parent);
        Ref<Object> victim;  // armed once the components are in place
        Ref<Object> parentRef(parent), childRef(child);
        // The hook sits where the victim's destruction frees what the loop walks next.
        Object* holder = c.childIsVictim ? child : parent;
        // Added first, so that the Recorder and the Marker still lie ahead of the engine's walk
        // when this hook destroys the object.
        holder->addComponent<Wrecker>(c.hook, &victim);
        holder->addComponent<Recorder>("after");
        holder->addComponent<Marker>();
        // Filled only now, since adding the Wrecker already calls its onEnable.
        victim = Ref<Object>(c.childIsVictim ? child : parent);
        g_events.clear();
        c.act(parent, child);
        EXPECT_EQ(victim.get(), nullptr);
        // True in every case: the child is either the victim or goes with its parent.
        EXPECT_EQ(childRef.get(), nullptr) << "a child goes with its parent";
        // A further frame shows that the engine can go on after an object has vanished in the
        // middle of a walk.
        Driver::step();
        // The parent can outlive a case in which only the child was the victim, and must not stay
        // for the next one.
        if (Object* p = parentRef.get()) Object::destroyImmediate(p);
        Object::destroyImmediate(Object::find("dock"));
    }
}
