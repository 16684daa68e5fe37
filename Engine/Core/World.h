#pragma once
// The engine's own bookkeeping of scene objects and components: the loaded scenes and their roots, the
// component lists the frame loop walks, the destroy queue and the lifetime hooks. Engine-internal: game code
// uses Object, Component and Scenes.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/AwakeScope.h"
#include "Engine/Core/Ref.h"

namespace Engine {

class Object;
class Component;

struct SceneRoots {
    std::string name;
    bool persistent = false;  // the surviving objects' scene
    std::vector<std::unique_ptr<Object>> roots;
};

// Components in creation order. Removal leaves a hole (lists are walked while hooks add and remove);
// holes are squeezed out when no walk is running.
class ComponentList {
public:
    explicit ComponentList(int Component::*index) : m_index(index) {}
    void add(Component* c);
    void remove(Component* c);
    void compact();
    size_t size() const { return m_items.size(); }
    Component* at(size_t i) const { return m_items[i]; }

private:
    std::vector<Component*> m_items;
    int Component::*m_index;
    size_t m_holes = 0;
};

class World {
public:
    static Object* createObject(std::string name, Object* parent, std::unique_ptr<Component> transform,
                                std::string_view transformType, unsigned transformHooks);
    static void attach(Object* object, std::unique_ptr<Component> component, std::string_view typeName,
                       unsigned hooks);

    // Brings a component's awake/onEnable/onDisable in line with its flags and its object's activity.
    static void sync(Component* c);
    // Recomputes activity below (and including) an object after its own flag or its parent changed.
    static void refreshActive(Object* object);

    static void destroyLater(Object* object);
    static void destroyLater(Component* component);
    static void destroyAfter(Object* object, float seconds);
    static void destroyAfter(Component* component, float seconds);
    static void destroyNow(Object* object);
    static void destroyNow(Component* component);
    // Runs the destroy queue until it is empty.
    static void flushDestroyed();

    static void reparent(Object* object, Object* parent);
    // onTransformParentChanged below the object; onTransformChildrenChanged on a parent.
    static void notifyParentChanged(Object* object);
    static void notifyChildrenChanged(Object* parent);
    static std::vector<std::unique_ptr<Object>>& siblingsOf(Object* object);

    // Frame passes.
    // start of every enabled component not started yet.
    static void runStarts();
    static void runFixedUpdate();
    static void runStartAndUpdate();
    static void runLateUpdate();
    static void broadcastPause(bool paused);
    static void broadcastQuit();
    static void compactLists();

    // Calls a hook, catching and logging what it throws.
    static void call(Component* c, void (Component::*hook)(), const char* hookName);
    // Runs a per-frame hook on the first `count` components of a list that are enabled and started.
    static void runPass(ComponentList& list, size_t count, void (Component::*hook)(), const char* hookName);

    // Scenes.
    static SceneRoots* activeScene();
    static SceneRoots* persistentScene();
    static void setActiveSceneName(const std::string& name);
    // Destroys (now) every root of the non-persistent scenes.
    static void clearScene();
    // Destroys every object (engine reset).
    static void clearAll();
    static const std::vector<std::unique_ptr<SceneRoots>>& scenes();
    static void visitComponents(bool includeInactive, const std::function<bool(Component*)>& visit);
    static size_t componentCount();

    // While a scope is open, awake/onEnable of new components wait until the outermost scope closes, so that
    // a builder can set fields first (templates and scene builders).
    static void beginDeferAwake();
    static void endDeferAwake();
    // Lets awake run at once again inside open scopes; returns the depth to give back to resumeDeferAwake.
    static int suspendDeferAwake();
    static void resumeDeferAwake(int depth);

    // The bookkeeping itself (defined in World.cpp).
    struct State;
    static State& state();

private:
    static void retire(Component* c);
    static void tearDownHooks(Component* c);
    static void setScene(Object* o, SceneRoots* scene);
};

}  // namespace Engine
