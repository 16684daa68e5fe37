#pragma once
// Generational handles. Every scene object and component owns one slot of a single registry; a Ref holds
// the slot index and the generation it saw. When the referee is freed the slot's generation moves on, so a
// Ref to it reads as none from then on, even after the slot is reused. Main thread only.
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace Engine {

class Referable {
public:
    Referable();
    virtual ~Referable();
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

    uint32_t refSlot() const { return m_refSlot; }
    uint32_t refGeneration() const { return m_refGeneration; }

private:
    uint32_t m_refSlot;
    uint32_t m_refGeneration;
};

class RefRegistry {
public:
    // The live referee of a slot and generation, or nullptr.
    static Referable* lookup(uint32_t slot, uint32_t generation);
    // Live referees (tests and leak checks).
    static size_t liveCount();
    // Slots ever allocated (reuse checks).
    static size_t slotCount();

private:
    friend class Referable;
    static void acquire(Referable* owner, uint32_t& slot, uint32_t& generation);
    static void release(uint32_t slot);
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) {
        if (p) {
            const Referable* r = p;
            m_slot = r->refSlot();
            m_generation = r->refGeneration();
        }
    }
    template <class U>
        requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>)
    Ref(const Ref<U>& other) : m_slot(other.slot()), m_generation(other.generation()) {}

    // The referee, or nullptr once it is destroyed (or for an empty Ref).
    T* get() const {
        if (m_generation == 0) return nullptr;
        Referable* r = RefRegistry::lookup(m_slot, m_generation);
        return r ? static_cast<T*>(r) : nullptr;
    }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool empty() const { return m_generation == 0; }
    void reset() { m_slot = m_generation = 0; }

    // The referee as U when it is one, else an empty Ref.
    template <class U>
    Ref<U> as() const {
        return Ref<U>(dynamic_cast<U*>(get()));
    }

    uint32_t slot() const { return m_slot; }
    uint32_t generation() const { return m_generation; }

    template <class U>
    bool operator==(const Ref<U>& o) const {
        return m_slot == o.slot() && m_generation == o.generation();
    }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

private:
    uint32_t m_slot = 0;
    uint32_t m_generation = 0;
};

}  // namespace Engine
