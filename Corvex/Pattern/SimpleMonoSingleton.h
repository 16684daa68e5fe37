#pragma once
// The light scene singleton: adopts the first component of its class that is created and never makes one.
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace Corvex {

template <class T>
class SimpleMonoSingleton : public Engine::Component {
public:
    // May be null; never creates.
    static T* Instance() { return s_instance; }
    static bool initialized() { return s_instance != nullptr; }

    void awake() override { onCreated(); }
    void onDestroy() override { onDestroyed(); }
    void onApplicationQuit() override { onQuit(); }

    virtual void onCreated() {
        if (s_instance) return;
        s_instance = static_cast<T*>(this);
        Engine::Object::dontDestroyOnLoad(object());
    }
    virtual void onDestroyed() { s_instance = nullptr; }
    virtual void onQuit() { s_instance = nullptr; }

private:
    static inline T* s_instance = nullptr;
};

}  // namespace Corvex
