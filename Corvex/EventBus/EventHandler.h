#pragma once
// A handler of the event bus. Two handlers are equal when they call the same method on the same target, so
// a listener removes exactly what it added. A handler on a scene component is skipped once the component is
// destroyed, never called on freed memory.
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>

#include "Corvex/EventBus/BaseEventArgs.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/LifeToken.h"

namespace Corvex::Events {

class EventHandler {
public:
    using Function = void (*)(BaseEventArgs&);

    EventHandler() = default;
    EventHandler(std::nullptr_t) {}

    // A free function.
    EventHandler(Function fn) {  // NOLINT
        if (!fn) return;
        m_call = [fn](BaseEventArgs& a) { fn(a); };
        m_method = typeid(Function);
        setBytes(fn);
    }

    // A method of a target; it may take BaseEventArgs (any record) or the record class it expects, which the
    // raised record must be exactly (the rule of the typed subscriptions; a record of another class is
    // logged and not handed over).
    template <class T, class A>
        requires std::is_base_of_v<BaseEventArgs, A>
    EventHandler(T* target, void (T::*method)(A&)) {
        if (!target || !method) return;
        m_target = target;
        m_method = typeid(method);
        setBytes(method);
        if constexpr (std::is_base_of_v<Engine::Referable, T>) m_life = Engine::Ref<Engine::Referable>(target);
        m_call = [target, method](BaseEventArgs& a) {
            if constexpr (std::is_same_v<A, BaseEventArgs>) {
                (target->*method)(a);
            } else if (typeid(a) == typeid(A)) {
                (target->*method)(static_cast<A&>(a));
            } else {
                wrongArgs(typeid(A).name());
            }
        };
    }

    // Any callable under an identity of the caller's choosing (owner and tag), for lambdas.
    static EventHandler bind(const void* owner, int tag, std::function<void(BaseEventArgs&)> fn) {
        EventHandler h;
        if (!fn) return h;
        h.m_target = owner;
        h.m_method = typeid(int);
        h.setBytes(tag);
        h.m_call = std::move(fn);
        return h;
    }

    // The same for a target that is not a component: the handler is never called once `life` (a LifeToken
    // member of the target) has ended, even when the target goes during a raise.
    static EventHandler bindWhile(const Engine::LifeToken& life, const void* owner, int tag,
                                  std::function<void(BaseEventArgs&)> fn) {
        EventHandler h = bind(owner, tag, std::move(fn));
        if (h) h.m_watch = life.watch();
        return h;
    }

    explicit operator bool() const { return static_cast<bool>(m_call); }
    bool operator==(const EventHandler& o) const {
        return m_target == o.m_target && m_method == o.m_method && m_bytes == o.m_bytes && m_call && o.m_call;
    }

    // False once a component target has been destroyed, or the life token of a bindWhile target has ended.
    bool alive() const { return (m_life.empty() || m_life.get() != nullptr) && (!m_watch || *m_watch); }
    void operator()(BaseEventArgs& args) const {
        if (alive()) m_call(args);
    }

private:
    static void wrongArgs(const char* expected);

    template <class P>
    void setBytes(const P& p) {
        static_assert(sizeof(P) <= sizeof(m_bytes));
        std::memcpy(m_bytes.data(), &p, sizeof(P));
    }

    std::function<void(BaseEventArgs&)> m_call;
    const void* m_target = nullptr;
    std::type_index m_method = typeid(void);
    std::array<unsigned char, 2 * sizeof(void*)> m_bytes{};
    Engine::Ref<Engine::Referable> m_life;
    std::shared_ptr<const bool> m_watch;
};

}  // namespace Corvex::Events
