#pragma once
// Signal's form for listeners raised from any thread (the log is written from workers too). The same scoped
// SignalConnection; raises run one at a time, in connection order; listeners connected during a raise run from
// the next one. A connection that goes (or disconnect) waits for a raise running on another thread, so once it
// returns its listener is not running anywhere and never runs again: a listener may write into the object that
// holds its connection. On the raising thread itself a listener may raise again, connect or disconnect (the
// lock is recursive); it must not wait for another thread that raises. A shared signal is destroyed only when
// no other thread uses it (the log's lives to the end of the process).
#include <algorithm>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "Engine/Core/Signal.h"

namespace Engine {

template <class... Args>
class SharedSignal {
public:
    using Listener = std::function<void(Args...)>;

    SharedSignal() = default;
    SharedSignal(const SharedSignal&) = delete;
    SharedSignal& operator=(const SharedSignal&) = delete;
    ~SharedSignal() {
        std::lock_guard lock(m_core->mutex);
        m_core->alive = false;
        m_core->entries.clear();
    }

    // The listener until the returned connection goes; none for an empty listener.
    [[nodiscard]] SignalConnection connect(Listener listener) {
        if (!listener) return {};
        std::lock_guard lock(m_core->mutex);
        const int id = ++m_core->nextId;
        m_core->entries.push_back({id, std::move(listener)});
        // The flag lives in the shared core, so a connection that outlasts the signal reads it safely.
        std::shared_ptr<const bool> alive(m_core, &m_core->alive);
        return SignalConnection(std::move(alive), [core = m_core, id] { core->remove(id); });
    }

    int listenerCount() const {
        std::lock_guard lock(m_core->mutex);
        return static_cast<int>(m_core->entries.size());
    }

    void invoke(Args... args) {
        Core& core = *m_core;
        std::lock_guard lock(core.mutex);
        std::vector<int> ids;
        ids.reserve(core.entries.size());
        for (const Entry& e : core.entries) ids.push_back(e.id);
        for (int id : ids) {
            auto it = std::find_if(core.entries.begin(), core.entries.end(), [id](const Entry& e) { return e.id == id; });
            if (it == core.entries.end()) continue;
            // A copy: the listener may disconnect itself, which erases its entry.
            Listener l = it->fn;
            l(args...);
        }
    }

private:
    struct Entry {
        int id;
        Listener fn;
    };
    struct Core {
        mutable std::recursive_mutex mutex;
        std::vector<Entry> entries;
        int nextId = 0;
        bool alive = true;
        void remove(int id) {
            std::lock_guard lock(mutex);
            std::erase_if(entries, [id](const Entry& e) { return e.id == id; });
        }
    };
    std::shared_ptr<Core> m_core = std::make_shared<Core>();
};

}  // namespace Engine
