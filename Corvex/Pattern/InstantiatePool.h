/*
 * Hands out inactive scene objects in first-in, first-out order and grows when it runs dry.
 * initialize must come first: it records the template, the original and its local placement, which
 * every copy and every returned instance is given. pop activates an instance and takes it out of
 * the queue; push deactivates it, puts it back in place and queues it last. The queue holds
 * references, so an entry may have been destroyed while it waited.
 */
#pragma once
// A queue of copies of a component that already lives in the scene. The copies come from the template the
// original was built from (a live object cannot be copied here); each copy is placed where the original sits.
#include <deque>
#include <string>
#include <type_traits>

#include "Corvex/Debug/Console.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Resources/Template.h"

namespace Corvex {

template <class T>
class InstantiatePool {
    static_assert(std::is_base_of_v<Engine::Component, T>, "pooled copies are components");

public:
    // `t` is the first free instance; `source` builds the copies.
    void initialize(T* t, int poolCount, Engine::Template source) {
        Console::check(t != nullptr, "t is null");
        Console::check(poolCount > 0, "Invalid count {0}", poolCount);
        if (!t) return;
        m_source = std::move(source);
        m_original = t;
        Engine::Transform* tr = t->transform();
        m_originalLocalPosition = tr->localPosition();
        m_originalLocalScale = tr->localScale();
        m_originalLocalRot = tr->localRotation();
        t->object()->setActive(false);
        // The original is itself the first free entry and is not counted as instantiated: a
        // poolCount of 3 leaves four free entries and an instantiated count of 3.
        m_queues.emplace_back(t);
        instantiate(poolCount);
    }

    void instantiate(int poolCount) {
        for (int i = 0; i < poolCount; ++i) instantiate();
    }

    void instantiate() {
        T* original = m_original.get();
        if (!original || !m_source.valid()) {
            Console::error("failed instantiate, {0}", original ? original->name() : std::string("original is null"));
            return;
        }
        // Copies share the original's parent, so the recorded local position, scale and rotation
        // put them in the same spot.
        Engine::Object* copy = Engine::instantiate(m_source, original->object()->parent());
        if (!copy) return;
        T* t = copy->getComponent<T>();
        if (!t) {
            Console::error("failed instantiate, {0} has no component to pool", copy->name());
            // A copy without the component could never be queued, so it is destroyed rather than
            // left in the scene.
            Engine::Object::destroyImmediate(copy);
            return;
        }
        // Copies start inactive, as the original is, and answer to its name.
        copy->setActive(false);
        copy->setName(original->object()->name());
        place(t);
        m_queues.emplace_back(t);
        ++m_instatiatedCount;
    }

    T* pop() {
        // An empty queue grows by m_reinstantiateCount: after a start with 3, the fifth pop
        // without a push makes two copies, returns one and leaves one. It is still empty
        // afterwards if the original is gone or the template is not valid.
        if (m_queues.empty()) {
            instantiate(m_reinstantiateCount);
            Console::warning("reinstantiate {0}, total count {1}", originalName(), m_instatiatedCount);
        }
        if (m_queues.empty()) return nullptr;
        T* t = m_queues.front().get();
        m_queues.pop_front();
        // A destroyed entry is dropped and this call returns nullptr, even if live entries remain
        // behind it. Callers must test the result.
        if (!t || t->isDestroying()) {
            Console::error("failed pop {0}", originalName());
            return nullptr;
        }
        t->object()->setActive(true);
        return t;
    }

    // Push an instance once per pop. The queue is not searched for it, so a second push would let
    // two later pops return the same object.
    void push(T* t) {
        Console::check(t != nullptr, "t is null");
        if (!t) return;
        t->object()->setActive(false);
        place(t);
        m_queues.emplace_back(t);
    }

    size_t freeCount() const { return m_queues.size(); }
    int instantiatedCount() const { return m_instatiatedCount; }
    T* original() const { return m_original.get(); }

private:
    void place(T* t) const {
        Engine::Transform* tr = t->transform();
        tr->setLocalPosition(m_originalLocalPosition);
        tr->setLocalScale(m_originalLocalScale);
        tr->setLocalRotation(m_originalLocalRot);
    }
    std::string originalName() const {
        T* o = m_original.get();
        return o ? o->object()->name() : std::string();
    }

    std::deque<Engine::Ref<T>> m_queues;
    Engine::Ref<T> m_original;
    Engine::Template m_source;
    int m_reinstantiateCount = 2;
    int m_instatiatedCount = 0;
    Engine::Vector3 m_originalLocalPosition = Engine::Vector3::zero();
    Engine::Vector3 m_originalLocalScale = Engine::Vector3::zero();
    Engine::Quaternion m_originalLocalRot = Engine::Quaternion::identity();
};

}  // namespace Corvex
