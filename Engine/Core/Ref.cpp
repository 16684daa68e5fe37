#include "Engine/Core/Ref.h"

#include <limits>
#include <vector>

namespace Engine {
namespace {

struct Slot {
    Referable* owner = nullptr;
    uint32_t generation = 1;  // 0 marks an empty Ref, so live generations start at 1
};

struct Registry {
    std::vector<Slot> slots;
    std::vector<uint32_t> freeSlots;
    size_t live = 0;
};

// Never freed: objects destroyed during static destruction still release their slots safely.
Registry& registry() {
    static Registry* r = new Registry;
    return *r;
}

}  // namespace

Referable::Referable() { RefRegistry::acquire(this, m_refSlot, m_refGeneration); }

Referable::~Referable() { RefRegistry::release(m_refSlot); }

Referable* RefRegistry::lookup(uint32_t slot, uint32_t generation) {
    auto& r = registry();
    if (slot >= r.slots.size()) return nullptr;
    const Slot& s = r.slots[slot];
    return s.generation == generation ? s.owner : nullptr;
}

size_t RefRegistry::liveCount() { return registry().live; }

size_t RefRegistry::slotCount() { return registry().slots.size(); }

void RefRegistry::acquire(Referable* owner, uint32_t& slot, uint32_t& generation) {
    auto& r = registry();
    if (!r.freeSlots.empty()) {
        slot = r.freeSlots.back();
        r.freeSlots.pop_back();
    } else {
        slot = static_cast<uint32_t>(r.slots.size());
        r.slots.emplace_back();
    }
    r.slots[slot].owner = owner;
    generation = r.slots[slot].generation;
    ++r.live;
}

void RefRegistry::release(uint32_t slot) {
    auto& r = registry();
    Slot& s = r.slots[slot];
    s.owner = nullptr;
    --r.live;
    // A slot whose generation would wrap is retired, so no old Ref can ever match it again.
    if (s.generation == std::numeric_limits<uint32_t>::max()) return;
    ++s.generation;
    r.freeSlots.push_back(slot);
}

}  // namespace Engine
