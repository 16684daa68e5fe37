#pragma once
// A behaviour attached to a scene object. The engine calls the hooks below; override the ones you need.
// Order for one component: awake (created, or first activated) -> onEnable -> start (before its first
// update) -> update / lateUpdate / fixedUpdate each frame -> onDisable -> onDestroy. A hook that throws is
// caught and logged with the component's type and object name; the frame goes on.
#include <cstdint>
#include <string>
#include <string_view>

#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"

namespace Engine {

class Object;
class Transform;

class Component : public Referable {
public:
    Component() = default;
    ~Component() override;

    // Hooks (public so that the engine can tell at compile time which ones a class overrides).
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void fixedUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onApplicationPause(bool paused) { (void)paused; }
    virtual void onApplicationQuit() {}
    // This object or one above it was re-parented.
    virtual void onTransformParentChanged() {}
    // A child was added, removed or moved among its siblings.
    virtual void onTransformChildrenChanged() {}

    Object* object() const { return m_object; }
    Transform* transform() const;
    const std::string& name() const;

    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    // Enabled, on an active object, and its onEnable has run.
    bool isActiveAndEnabled() const { return m_enableCalled; }
    // destroy() was called on it or on its object.
    bool isDestroying() const;

    // Full type name of the concrete class ("Engine::Transform", "UIShopWindow").
    std::string_view typeName() const { return m_typeName; }

    // Routines hosted by this component. Starting runs the routine's first step at once. A host that is not
    // active in its hierarchy cannot start routines (an empty handle is returned and a warning logged).
    RoutineHandle startRoutine(Routine routine);
    void stopRoutine(RoutineHandle handle);
    void stopAllRoutines();

private:
    friend class Object;
    friend class World;
    friend class RoutineRunner;

    Object* m_object = nullptr;
    std::string_view m_typeName;
    uint64_t m_order = 0;      // creation sequence
    unsigned m_hooks = 0;      // World::eHas... flags
    int m_routineCount = 0;
    int m_allIndex = -1;       // slots in the engine's component lists
    int m_startIndex = -1;
    int m_updateIndex = -1;
    int m_lateIndex = -1;
    int m_fixedIndex = -1;
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_enableCalled = false;
    bool m_started = false;
    bool m_destroying = false;
    bool m_tornDown = false;   // onDisable/onDestroy done; nothing runs on it any more
};

}  // namespace Engine
