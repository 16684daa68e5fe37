#pragma once
// Base of the manager components: the single T is found in the loaded scenes or made on first access (a new
// scene object named after T), under a lock of T's own, and survives scene loads. It is cleared when it is
// destroyed and at quit; the next access finds or makes a new one.
#include <atomic>
#include <mutex>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/TypeInfo.h"

namespace Corvex {

template <class T>
class MonoSingleton : public Engine::Component {
public:
    // Never null unless creation failed.
    static T* instance() {
        if (T* p = s_instance.load(std::memory_order_acquire)) return p;
        std::lock_guard lock(s_syncRoot);
        // The lookup decides, not what the first test saw.
        s_instance.store(Engine::Object::findFirstObjectOfType<T>(), std::memory_order_release);
        if (!s_instance.load(std::memory_order_relaxed)) {
            std::string name(Engine::typeName<T>());
            auto* object = Engine::Object::create(name);
            object->template addComponent<T>();  // its onCreated adopts it
            s_instance.store(object->template getComponent<T>(), std::memory_order_release);
            if (!s_instance.load(std::memory_order_relaxed))
                Engine::Log::error("MonoSingleton: Problem during the creation of " + name);
        }
        return s_instance.load(std::memory_order_acquire);
    }

    static bool initialized() { return s_instance.load(std::memory_order_acquire) != nullptr; }

    // The engine's hooks drive the singleton's own; subclasses override onCreated/onDestroyed/onQuit and
    // call the base first.
    void awake() override { onCreated(); }
    void onDestroy() override { onDestroyed(); }
    void onApplicationQuit() override { onQuit(); }

    virtual void onCreated() {
        // A second copy is left as it is. The copy instance() made is already adopted when its awake was
        // deferred (made while a scene is built); it still has to survive loads.
        if (T* current = s_instance.load(std::memory_order_acquire); current && current != this) return;
        s_instance.store(static_cast<T*>(this), std::memory_order_release);
        Engine::Object::dontDestroyOnLoad(object());
    }
    // Whichever copy goes, the next access looks again.
    virtual void onDestroyed() { s_instance.store(nullptr, std::memory_order_release); }
    virtual void onQuit() { s_instance.store(nullptr, std::memory_order_release); }

private:
    static inline std::atomic<T*> s_instance{nullptr};
    static inline std::recursive_mutex s_syncRoot;  // a manager made inside another's creation is fine
};

}  // namespace Corvex
