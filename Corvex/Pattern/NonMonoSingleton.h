#pragma once
// Base of plain singletons (the player model root, the table manager): made with T's default constructor on
// first access and kept to the end of the process.
#include <atomic>

namespace Corvex {

template <class T>
class NonMonoSingleton {
public:
    static T& instance() {
        T* p = s_instance.load(std::memory_order_acquire);
        if (p) return *p;
        T* made = new T();
        // Two threads meeting on the very first access keep the first copy stored.
        if (!s_instance.compare_exchange_strong(p, made, std::memory_order_acq_rel)) {
            delete made;
            return *p;
        }
        return *made;
    }

    static bool initialized() { return s_instance.load(std::memory_order_acquire) != nullptr; }

protected:
    NonMonoSingleton() = default;
    virtual ~NonMonoSingleton() = default;

private:
    static inline std::atomic<T*> s_instance{nullptr};
};

}  // namespace Corvex
