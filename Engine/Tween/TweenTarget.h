#pragma once
// What a tween works on: an identity key (to find and kill a target's tweens) and a liveness check, so a
// tween whose target was destroyed stops without touching it.
#include <cstdint>
#include <functional>

namespace Engine {

struct TweenTarget {
    std::uint64_t key = 0;          // 0: no target (a free-standing tween)
    std::function<bool()> alive;    // empty: always alive

    static TweenTarget none() { return {}; }
    // A plain object identified by its address; the caller keeps it alive while the tween runs.
    static TweenTarget ofAddress(const void* p) {
        return TweenTarget{static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p)), {}};
    }
    bool isAlive() const { return !alive || alive(); }
};

}  // namespace Engine
