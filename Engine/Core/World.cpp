/*
 * Keeps the scene objects and components alive and runs their lifecycle hooks. Objects are owned
 * by their parent or by a scene's root list, while raw pointers to their components also sit in
 * lists that the frame passes walk. Creation, activation and deferred waking all end in sync(),
 * which decides between awake, onEnable and onDisable from the current flags. Destruction is
 * either queued and carried out by flushDestroyed(), or done at once by destroyNow(). A hook may
 * destroy or add almost anything, so state is held through Refs and looked up again after hooks,
 * and lists keep their slots until no walk is running.
 */
#include "Engine/Core/World.h"

#include <algorithm>
#include <deque>
#include <exception>
#include <utility>

#include "Engine/Core/Component.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/RoutineRunner.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"

namespace Engine {
// Each list is given the Component field in which it records that component's slot. One component
// can therefore be in several lists at once and leave any of them without a search.
struct World::State {
    std::vector<std::unique_ptr<SceneRoots>> scenes;
    ComponentList all{&Component::m_allIndex};
    ComponentList starting{&Component::m_startIndex};
    ComponentList updating{&Component::m_updateIndex};
    ComponentList late{&Component::m_lateIndex};
    ComponentList fixed{&Component::m_fixedIndex};
    // The queues hold Refs, so an entry whose target has gone in the meantime resolves to null and
    // is skipped.
    std::vector<Ref<Object>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    std::vector<Ref<Component>> deferredAwake;
    // One of the two Refs is set and the other left empty; at is an absolute game time, not a
    // remaining delay.
    struct Timed {
        Ref<Object> object;
        Ref<Component> component;
        double at;
    };
    std::vector<Timed> timed;  // destroys waiting for game time
    uint64_t nextOrder = 1;
    int walkDepth = 0;  // list walks in progress
    // Nesting count: above zero, sync() queues components that have yet to awake in deferredAwake
    // instead of waking them.
    int deferDepth = 0;
};

World::State& World::state() {
    // Never destroyed: a program that exits without Driver::shutdown must not run component destructors
    // against routines, tweens or a registry already torn down. The system takes the memory back.
    static State& w = *new State;
    // The order matters: activeScene() reads index 0 and persistentScene() index 1.
    if (w.scenes.empty()) {
        auto active = std::make_unique<SceneRoots>();
        active->name = "";
        auto keep = std::make_unique<SceneRoots>();
        keep->name = "DontDestroyOnLoad";
        keep->persistent = true;
        w.scenes.push_back(std::move(active));
        w.scenes.push_back(std::move(keep));
    }
    return w;
}

namespace {

// Walks mark the lists busy so that removals leave holes rather than move entries.
struct Walk {
    Walk() { ++World::state().walkDepth; }
    // Compaction waits for the outermost walk. An inner one ending first leaves the slots alone,
    // so the index and count of the outer loop stay valid.
    ~Walk() {
        if (--World::state().walkDepth == 0) World::compactLists();
    }
};

// Appends parents before their children. The result is a snapshot, so hooks can change the tree
// while the caller goes through it.
void preorder(Object* o, std::vector<Ref<Object>>& out) {
    out.emplace_back(o);
    for (int i = 0; i < o->childCount(); ++i) preorder(o->child(i), out);
}

}  // namespace

// --- ComponentList -------------------------------------------------------------------------------------------

void ComponentList::add(Component* c) {
    c->*m_index = static_cast<int>(m_items.size());
    m_items.push_back(c);
}

// Does nothing for a component that is not in this list, which lets retire() try all the lists
// without asking. The slot comparison also rejects an index that now belongs to another component.
void ComponentList::remove(Component* c) {
    int i = c->*m_index;
    if (i < 0 || static_cast<size_t>(i) >= m_items.size() || m_items[static_cast<size_t>(i)] != c) return;
    m_items[static_cast<size_t>(i)] = nullptr;
    c->*m_index = -1;
    ++m_holes;
}

// Slides the survivors down in order and rewrites their stored slots. With [A, null, B, null, C],
// B moves from 2 to 1, C from 4 to 2, and the size becomes 3. The write position never passes the
// read position, so no unread entry is overwritten.
void ComponentList::compact() {
    if (m_holes == 0) return;
    size_t w = 0;
    for (size_t r = 0; r < m_items.size(); ++r) {
        Component* c = m_items[r];
        if (!c) continue;
        c->*m_index = static_cast<int>(w);
        m_items[w++] = c;
    }
    m_items.resize(w);
    m_holes = 0;
}

// --- objects and components ----------------------------------------------------------------------------------

Object* World::createObject(std::string name, Object* parent, std::unique_ptr<Component> transform,
                            std::string_view transformType, unsigned transformHooks) {
    auto& w = World::state();
    // An object in its final teardown takes no new children; the new object becomes a root of the
    // active scene instead.
    if (parent && parent->m_tearingDown) parent = nullptr;
    std::unique_ptr<Object> owned(new Object(std::move(name)));
    Object* o = owned.get();
    if (parent) {
        o->m_parent = parent;
        o->m_scene = parent->m_scene;
        o->m_activeInHierarchy = parent->m_activeInHierarchy;
        parent->m_children.push_back(std::move(owned));
    } else {
        SceneRoots* scene = activeScene();
        o->m_scene = scene;
        scene->roots.push_back(std::move(owned));
    }
    // Set before attach(), which may already run awake. The plain pointer stays good when
    // ownership moves into the component list, since the component itself does not move. The
    // caller must pass a Transform here, as the cast is unchecked.
    o->m_transform = static_cast<Transform*>(transform.get());
    attach(o, std::move(transform), transformType, transformHooks);
    (void)w;
    if (parent) notifyChildrenChanged(parent);
    return o;
}

void World::attach(Object* object, std::unique_ptr<Component> component, std::string_view typeName,
                   unsigned hooks) {
    auto& w = World::state();
    Component* c = component.get();
    c->m_object = object;
    c->m_typeName = typeName;
    c->m_hooks = hooks;
    c->m_order = w.nextOrder++;
    object->m_components.push_back(std::move(component));
    w.all.add(c);
    // Frame hooks wait for m_started, so a component with only an update hook also goes through
    // the start pass, which marks it started without calling start. One with none of these hooks
    // has nothing to wait for.
    if (hooks & (detail::eHasStart | detail::eHasUpdate | detail::eHasLateUpdate | detail::eHasFixedUpdate))
        w.starting.add(c);
    else
        c->m_started = true;
    if (hooks & detail::eHasUpdate) w.updating.add(c);
    if (hooks & detail::eHasLateUpdate) w.late.add(c);
    if (hooks & detail::eHasFixedUpdate) w.fixed.add(c);
    // Comes last because it may run awake and onEnable, which can destroy the component; by then
    // it has its owner and is in its lists, so teardown can find it.
    sync(c);
}

namespace {
// "Type.hook on 'name'", or what is left to say when the hook destroyed its own object before it threw.
std::string hookPlace(const Ref<Component>& self, std::string_view typeName, const char* hookName) {
    Component* c = self.get();
    std::string where = std::string(typeName) + "." + hookName;
    if (c && c->object()) return where + " on '" + c->object()->name() + "'";
    return where + " on a destroyed object";
}
}  // namespace

// An exception from a hook ends here as a log entry, so one failing component does not stop the
// pass for the rest. The component may be gone on return; callers that go on using it check a Ref
// of their own.
void World::call(Component* c, void (Component::*hook)(), const char* hookName) {
    Ref<Component> self(c);
    std::string_view type = c->typeName();  // names a static string; it outlives the component
    try {
        (c->*hook)();
    } catch (const std::exception& e) {
        Log::exception(hookPlace(self, type, hookName) + " threw: " + e.what());
    } catch (...) {
        Log::exception(hookPlace(self, type, hookName) + " threw an unknown exception");
    }
}

// Safe to repeat: hooks run only where the flags differ from what was last reported. An enabled
// component on an inactive object gets nothing, not even awake; when the object is activated it
// gets awake and then onEnable.
void World::sync(Component* c) {
    auto& w = World::state();
    Object* o = c->m_object;
    if (!o || o->m_tearingDown || c->m_tornDown) return;
    bool active = o->m_activeInHierarchy;
    if (!active && c->m_routineCount > 0) RoutineRunner::stopAll(c);
    if (active && !c->m_awoken) {
        // m_awoken stays false, so the sync() made by endDeferAwake() does the waking. A component
        // queued twice is woken once, as the second sync() finds it awake.
        if (w.deferDepth > 0) {
            w.deferredAwake.emplace_back(c);
            return;
        }
        // Set before the hook, so that a sync() reached from inside awake does not call awake
        // again.
        c->m_awoken = true;
        Ref<Component> self(c);
        call(c, &Component::awake, "awake");
        if (!self.get()) return;
        // awake may have changed anything; decide again from the current state
        o = c->m_object;
        if (o->m_tearingDown || c->m_tornDown) return;
        active = o->m_activeInHierarchy;
    }
    bool want = active && c->m_enabled && c->m_awoken;
    if (want && !c->m_enableCalled) {
        // The flag changes before the hook runs. If onEnable leads to a nested sync() that no
        // longer wants the component enabled, that call sees the flag and runs onDisable.
        c->m_enableCalled = true;
        call(c, &Component::onEnable, "onEnable");
    } else if (!want && c->m_enableCalled) {
        c->m_enableCalled = false;
        call(c, &Component::onDisable, "onDisable");
    }
}

void World::refreshActive(Object* object) {
    // One kept list per depth of nesting (an onEnable may activate other objects); a deque keeps the outer
    // lists in place while an inner one is added. Objects shown and hidden during play allocate nothing.
    static std::deque<std::vector<Ref<Object>>> lists;
    static size_t depth = 0;
    if (depth == lists.size()) lists.emplace_back();
    std::vector<Ref<Object>>& changed = lists[depth];
    changed.clear();
    ++depth;
    // Runs on every way out, so depth also drops when something throws. Clearing the list keeps
    // its capacity for the next use.
    struct Leave {
        std::vector<Ref<Object>>& list;
        ~Leave() {
            list.clear();
            --depth;
        }
    } leave{changed};
    // First pass: set the flags of the whole affected subtree before any hook runs, so hooks do
    // not see it half switched. A child that is itself switched off stays inactive when its parent
    // is activated, and its branch is skipped.
    std::function<void(Object*, bool)> walk = [&](Object* o, bool parentActive) {
        bool now = o->m_activeSelf && parentActive;
        if (now == o->m_activeInHierarchy) return;  // nothing below changes either
        o->m_activeInHierarchy = now;
        changed.emplace_back(o);
        for (auto& ch : o->m_children) walk(ch.get(), now);
    };
    walk(object, object->m_parent ? object->m_parent->m_activeInHierarchy : true);
    // A hook may destroy its object (or another one here) at once: the object is looked up again each time.
    for (auto& ref : changed) {
        // Size and object are read anew on each step, because a hook may add or remove components.
        for (size_t i = 0;; ++i) {
            Object* o = ref.get();
            if (!o || i >= o->m_components.size()) break;
            sync(o->m_components[i].get());
        }
    }
}

void World::destroyLater(Object* object) {
    // The flag also filters duplicates: a second request before the flush adds no second entry.
    if (!object || object->m_destroying) return;
    object->m_destroying = true;
    World::state().doomedObjects.emplace_back(object);
}

void World::destroyLater(Component* component) {
    if (!component || component->m_destroying) return;
    if (component == component->m_object->m_transform) {
        Log::error("the Transform of '" + component->m_object->name() + "' cannot be removed; destroy the object");
        return;
    }
    component->m_destroying = true;
    World::state().doomedComponents.emplace_back(component);
}

// The object is not marked as destroying yet, so an earlier destroy still works and leaves this
// entry with an empty Ref. A delay of zero or less falls due at the next flush.
void World::destroyAfter(Object* object, float seconds) {
    if (!object) return;
    World::state().timed.push_back({Ref<Object>(object), {}, Time::time() + static_cast<double>(seconds)});
}

void World::destroyAfter(Component* component, float seconds) {
    if (!component) return;
    World::state().timed.push_back({{}, Ref<Component>(component), Time::time() + static_cast<double>(seconds)});
}

// Has to happen before the component is freed, because the lists hold plain pointers.
void World::retire(Component* c) {
    auto& w = World::state();
    w.all.remove(c);
    w.starting.remove(c);
    w.updating.remove(c);
    w.late.remove(c);
    w.fixed.remove(c);
}

// Disable then destroy hooks of one component that is going away.
void World::tearDownHooks(Component* c) {
    if (c->m_tornDown) return;
    Ref<Component> self(c);
    // Marked before the hooks, so a nested teardown returns at once and sync() leaves the
    // component alone. onDisable runs only to match an earlier onEnable, and onDestroy only to
    // match an awake.
    c->m_tornDown = true;
    c->m_destroying = true;
    if (c->m_routineCount > 0) RoutineRunner::stopAll(c);
    if (c->m_enableCalled) {
        c->m_enableCalled = false;
        World::call(c, &Component::onDisable, "onDisable");
        if (!self.get()) return;
    }
    if (c->m_awoken) {
        World::call(c, &Component::onDestroy, "onDestroy");
    }
}

void World::destroyNow(Object* object) {
    if (!object || object->m_tearingDown) return;
    Ref<Object> self(object);
    object->m_destroying = true;
    // Hooks may add objects under the dying one; go round until every component has had its hooks.
    for (int round = 0; round < 16; ++round) {
        std::vector<Ref<Object>> subtree;
        preorder(object, subtree);
        bool pending = false;
        for (auto& r : subtree) {
            // A hook may destroy an object of the subtree at once; it is looked up again each time.
            for (size_t i = 0;; ++i) {
                Object* o = r.get();
                if (!o || i >= o->m_components.size()) break;
                o->m_destroying = true;
                Component* c = o->m_components[i].get();
                if (!c->m_tornDown) {
                    pending = true;
                    tearDownHooks(c);
                    if (!self.get()) return;  // a hook destroyed it already
                }
            }
        }
        if (!pending) break;
    }
    if (!self.get() || object->m_tearingDown) return;
    std::vector<Ref<Object>> subtree;
    preorder(object, subtree);
    for (auto& r : subtree) {
        Object* o = r.get();
        // From here sync() ignores these objects and createObject() refuses them as parents. The
        // components leave the lists before any memory is released.
        o->m_tearingDown = true;
        for (auto& c : o->m_components) retire(c.get());
    }
    auto& sib = siblingsOf(object);
    auto it = std::find_if(sib.begin(), sib.end(), [&](const std::unique_ptr<Object>& p) { return p.get() == object; });
    if (it == sib.end()) return;
    std::unique_ptr<Object> owned = std::move(*it);
    sib.erase(it);
    // Read before the reset, which frees the object with its whole subtree. Having been moved out
    // first, the object is no longer in its sibling list when its destructor runs.
    Object* formerParent = object->m_parent;
    owned.reset();
    if (formerParent) notifyChildrenChanged(formerParent);
}

void World::destroyNow(Component* c) {
    if (!c) return;
    Object* o = c->m_object;
    // Unlike destroyLater(), which refuses a Transform, this takes the whole object with it.
    if (c == o->m_transform) {
        destroyNow(o);
        return;
    }
    if (o->m_tearingDown) return;
    Ref<Component> self(c);
    tearDownHooks(c);
    // The Ref is tested first: the object owns the component, so a live component means that o can
    // still be read.
    if (!self.get() || o->m_tearingDown) return;
    retire(c);
    auto& list = o->m_components;
    auto it = std::find_if(list.begin(), list.end(), [&](const std::unique_ptr<Component>& p) { return p.get() == c; });
    if (it == list.end()) return;
    std::unique_ptr<Component> owned = std::move(*it);
    list.erase(it);
    owned.reset();
}

void World::flushDestroyed() {
    auto& w = World::state();
    if (!w.timed.empty()) {
        double now = Time::time();
        std::vector<State::Timed> due;
        std::erase_if(w.timed, [&](const State::Timed& t) {
            // The small tolerance absorbs rounding: an entry due at 2.0000005 goes at time 2.0
            // rather than a frame later.
            if (t.at > now + 1e-6) return false;
            due.push_back(t);
            return true;
        });
        for (auto& t : due) {
            // Due entries join the normal queues, so they are handled in this same flush and share
            // its duplicate and Transform checks.
            if (Object* o = t.object.get()) destroyLater(o);
            if (Component* c = t.component.get()) destroyLater(c);
        }
    }
    for (int round = 0; round < 64 && (!w.doomedObjects.empty() || !w.doomedComponents.empty()); ++round) {
        // The queue is moved out first because hooks may queue more while it is processed; those
        // wait for the next round.
        auto components = std::move(w.doomedComponents);
        w.doomedComponents.clear();
        for (auto& r : components)
            if (Component* c = r.get()) destroyNow(c);
        auto objects = std::move(w.doomedObjects);
        w.doomedObjects.clear();
        for (auto& r : objects)
            if (Object* o = r.get()) destroyNow(o);
    }
    if (!w.doomedObjects.empty() || !w.doomedComponents.empty())
        Log::error("destroy queue still not empty after 64 rounds; the rest waits for the next frame");
    compactLists();
}

// The list that owns the object. It depends on m_parent, so it must be fetched before that field
// changes.
std::vector<std::unique_ptr<Object>>& World::siblingsOf(Object* object) {
    return object->m_parent ? object->m_parent->m_children : object->m_scene->roots;
}

void World::setScene(Object* o, SceneRoots* scene) {
    o->m_scene = scene;
    for (int i = 0; i < o->childCount(); ++i) setScene(o->child(i), scene);
}

// Moves ownership and scene only; active flags and notifications are left to the caller. The new
// parent must not lie inside the object's own subtree. With no parent, the object goes to the end
// of the roots of the scene it is already in.
void World::reparent(Object* object, Object* parent) {
    if (parent == object->m_parent) return;
    auto& from = siblingsOf(object);
    auto it = std::find_if(from.begin(), from.end(), [&](const std::unique_ptr<Object>& p) { return p.get() == object; });
    if (it == from.end()) return;
    std::unique_ptr<Object> owned = std::move(*it);
    from.erase(it);
    SceneRoots* scene = parent ? parent->m_scene : object->m_scene;
    object->m_parent = parent;
    if (parent)
        parent->m_children.push_back(std::move(owned));
    else
        scene->roots.push_back(std::move(owned));
    if (scene != object->m_scene) setScene(object, scene);
}

// Reaches the whole subtree, since a move changes the ancestors of every object in it; inactive
// objects and components not yet awake are passed over.
void World::notifyParentChanged(Object* object) {
    std::vector<Ref<Object>> subtree;
    preorder(object, subtree);
    for (auto& r : subtree) {
        for (size_t i = 0;; ++i) {
            Object* o = r.get();
            if (!o || !o->m_activeInHierarchy || i >= o->m_components.size()) break;
            Component* c = o->m_components[i].get();
            if (c->m_awoken && !c->m_tornDown) call(c, &Component::onTransformParentChanged, "onTransformParentChanged");
        }
    }
}

void World::notifyChildrenChanged(Object* parent) {
    if (!parent || !parent->m_activeInHierarchy || parent->m_tearingDown) return;
    Ref<Object> self(parent);
    // The Ref is tested before parent is touched, as the previous hook may have destroyed it.
    for (size_t i = 0; self.get() && i < parent->m_components.size(); ++i) {
        Component* c = parent->m_components[i].get();
        if (c->m_awoken && !c->m_tornDown) call(c, &Component::onTransformChildrenChanged, "onTransformChildrenChanged");
    }
}

// --- frame passes --------------------------------------------------------------------------------------------

void World::runPass(ComponentList& list, size_t count, void (Component::*hook)(), const char* hookName) {
    // The caller must hold a Walk, so that slots below count neither move nor vanish; components
    // removed on the way show up as null.
    for (size_t i = 0; i < count; ++i) {
        Component* c = list.at(i);
        if (c && c->m_enableCalled && c->m_started) call(c, hook, hookName);
    }
}

void World::runFixedUpdate() {
    auto& w = World::state();
    Walk walk;
    runPass(w.fixed, w.fixed.size(), &Component::fixedUpdate, "fixedUpdate");
}

void World::runStarts() {
    auto& w = World::state();
    Walk walk;
    // Components added by these starts wait for the next start pass.
    size_t starts = w.starting.size();
    for (size_t i = 0; i < starts; ++i) {
        Component* c = w.starting.at(i);
        if (!c || !c->m_enableCalled) continue;  // starts when first enabled
        // Marked and taken off the list before the hook, so a nested start pass cannot start it
        // twice.
        c->m_started = true;
        w.starting.remove(c);
        if (c->m_hooks & detail::eHasStart) call(c, &Component::start, "start");
    }
}

void World::runStartAndUpdate() {
    auto& w = World::state();
    // Outlives the Walk inside runStarts(). Without it, that inner one would compact the lists on
    // leaving, and entries past the counted range could slide into it.
    Walk walk;
    // Components added from here on (by start or update) wait for the next frame.
    size_t updates = w.updating.size();
    runStarts();
    // Components started just above get their first update in the same frame. If there were 10
    // entries and a start adds an 11th, only the first 10 are visited.
    runPass(w.updating, updates, &Component::update, "update");
}

void World::runLateUpdate() {
    auto& w = World::state();
    Walk walk;
    // Components attached during update are already counted here, but runPass() skips them until a
    // start pass has marked them started.
    runPass(w.late, w.late.size(), &Component::lateUpdate, "lateUpdate");
}

void World::broadcastPause(bool paused) {
    auto& w = World::state();
    Walk walk;
    size_t n = w.all.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = w.all.at(i);
        // Only the object's active state counts here, so disabled components on active objects are
        // told as well. The hook takes an argument, which call() cannot pass, hence the separate
        // handlers.
        if (!c || !c->m_object->m_activeInHierarchy) continue;
        Ref<Component> self(c);
        std::string_view type = c->typeName();
        try {
            c->onApplicationPause(paused);
        } catch (const std::exception& e) {
            Log::exception(hookPlace(self, type, "onApplicationPause") + " threw: " + e.what());
        } catch (...) {
            Log::exception(hookPlace(self, type, "onApplicationPause") + " threw an unknown exception");
        }
    }
}

void World::broadcastQuit() {
    auto& w = World::state();
    Walk walk;
    size_t n = w.all.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = w.all.at(i);
        if (c && c->m_object->m_activeInHierarchy) call(c, &Component::onApplicationQuit, "onApplicationQuit");
    }
}

void World::compactLists() {
    auto& w = World::state();
    // Nothing is lost by returning: the outermost Walk calls this again when it ends.
    if (w.walkDepth > 0) return;
    w.all.compact();
    w.starting.compact();
    w.updating.compact();
    w.late.compact();
    w.fixed.compact();
}

// --- scenes --------------------------------------------------------------------------------------------------

SceneRoots* World::activeScene() { return World::state().scenes[0].get(); }

SceneRoots* World::persistentScene() { return World::state().scenes[1].get(); }

void World::setActiveSceneName(const std::string& name) { activeScene()->name = name; }

void World::clearScene() {
    SceneRoots* scene = activeScene();
    // Roots may be added while older ones are torn down; take them newest last until none is left.
    for (int round = 0; round < 64 && !scene->roots.empty(); ++round) {
        std::vector<Ref<Object>> roots;
        // Copied first, because destroyNow() erases from the root list while the loop runs.
        for (auto& r : scene->roots) roots.emplace_back(r.get());
        for (auto& r : roots)
            if (Object* o = r.get()) destroyNow(o);
    }
    compactLists();
}

void World::clearAll() {
    clearScene();
    SceneRoots* keep = persistentScene();
    for (int round = 0; round < 64 && !keep->roots.empty(); ++round) {
        std::vector<Ref<Object>> roots;
        for (auto& r : keep->roots) roots.emplace_back(r.get());
        for (auto& r : roots)
            if (Object* o = r.get()) destroyNow(o);
    }
    clearScene();  // objects the persistent ones made while going
    auto& w = World::state();
    w.doomedObjects.clear();
    w.doomedComponents.clear();
    w.deferredAwake.clear();
    w.timed.clear();
    // An endDeferAwake() that still follows finds zero and returns without counting below it.
    w.deferDepth = 0;
    compactLists();
}

const std::vector<std::unique_ptr<SceneRoots>>& World::scenes() { return World::state().scenes; }

// The visitor returns true to stop. Components attached during the visit lie beyond n and are not
// visited.
void World::visitComponents(bool includeInactive, const std::function<bool(Component*)>& visit) {
    auto& w = World::state();
    Walk walk;
    size_t n = w.all.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = w.all.at(i);
        if (!c || c->m_object->m_tearingDown) continue;
        if (!includeInactive && !c->m_object->m_activeInHierarchy) continue;
        if (visit(c)) return;
    }
}

size_t World::componentCount() {
    auto& w = World::state();
    size_t n = 0;
    // Holes left by removals during a walk are not counted.
    for (size_t i = 0; i < w.all.size(); ++i) n += w.all.at(i) != nullptr;
    return n;
}

void World::beginDeferAwake() { ++World::state().deferDepth; }

// Lets awakes run at once inside a deferred block. The returned depth must be handed to
// resumeDeferAwake(), which adds it rather than assigning: from 2, suspend gives 0, one begin
// makes 1, and resume gives 3.
int World::suspendDeferAwake() { return std::exchange(World::state().deferDepth, 0); }

void World::resumeDeferAwake(int depth) { World::state().deferDepth += depth; }

void World::endDeferAwake() {
    auto& w = World::state();
    if (w.deferDepth == 0 || --w.deferDepth > 0) return;
    // Moved out before the loop, since a woken component may open a deferred block of its own and
    // add to the queue.
    auto pending = std::move(w.deferredAwake);
    w.deferredAwake.clear();
    for (auto& r : pending)
        if (Component* c = r.get()) sync(c);
}

}  // namespace Engine
