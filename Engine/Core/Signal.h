#pragma once
// A list of listeners that a widget raises (a button's click, a toggle's change). Listeners added while it is
// raised run from the next raise; removed ones stop at once. The same list serves things run once (a load's
// completions, work deferred to the end of a pass): invokeOnce. For listeners called from other threads
// (the log) see SharedSignal.h.
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "Engine/Core/LifeToken.h"

namespace Engine {

// Removes one listener when it goes (or on disconnect), unless its signal went first: the scoped form of
// addListener for a listener that lives shorter than the widget it listens to.
class SignalConnection {
public:
    SignalConnection() = default;
    SignalConnection(std::shared_ptr<const bool> signalAlive, std::function<void()> remove)
        : m_signalAlive(std::move(signalAlive)), m_remove(std::move(remove)) {}
    SignalConnection(SignalConnection&& o) noexcept { *this = std::move(o); }
    SignalConnection& operator=(SignalConnection&& o) noexcept {
        if (this != &o) {
            disconnect();
            m_signalAlive = std::move(o.m_signalAlive);
            m_remove = std::move(o.m_remove);
            o.m_remove = nullptr;
        }
        return *this;
    }
    SignalConnection(const SignalConnection&) = delete;
    SignalConnection& operator=(const SignalConnection&) = delete;
    ~SignalConnection() { disconnect(); }

    void disconnect() {
        if (m_remove && m_signalAlive && *m_signalAlive) m_remove();
        m_remove = nullptr;
        m_signalAlive.reset();
    }
    bool connected() const { return m_remove && m_signalAlive && *m_signalAlive; }

private:
    std::shared_ptr<const bool> m_signalAlive;
    std::function<void()> m_remove;
};

template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    // The listener until the returned connection goes.
    [[nodiscard]] SignalConnection connect(Listener listener) {
        const int id = addListener(std::move(listener));
        if (id == 0) return {};
        return SignalConnection(m_life.watch(), [this, id] { removeListener(id); });
    }

    int addListener(Listener listener) {
        if (!listener) return 0;
        m_entries.push_back({++m_nextId, std::move(listener)});
        return m_nextId;
    }
    bool removeListener(int id) {
        auto it = std::find_if(m_entries.begin(), m_entries.end(), [id](const Entry& e) { return e.id == id; });
        if (it == m_entries.end()) return false;
        m_entries.erase(it);
        return true;
    }
    void removeAllListeners() { m_entries.clear(); }
    // Replaces every listener by one.
    int setListener(Listener listener) {
        removeAllListeners();
        return addListener(std::move(listener));
    }
    int listenerCount() const { return static_cast<int>(m_entries.size()); }

    void invoke(Args... args) {
        // A copy of the ids: listeners may add or remove listeners, or destroy the widget's object at once
        // (which ends the raise).
        std::vector<int> ids;
        ids.reserve(m_entries.size());
        for (const Entry& e : m_entries) ids.push_back(e.id);
        auto alive = m_life.watch();
        for (int id : ids) {
            if (!*alive) return;
            auto it = std::find_if(m_entries.begin(), m_entries.end(), [id](const Entry& e) { return e.id == id; });
            if (it == m_entries.end()) continue;
            Listener l = it->fn;
            l(args...);
        }
    }

    // Raises the listeners there now, once, and drops them before the first runs: each runs exactly once
    // however the list changes meanwhile. Listeners added while they run wait for the next raise; the raise
    // goes on to its end even when the signal's owner goes during it (it no longer reads the signal).
    void invokeOnce(Args... args) {
        std::vector<Entry> taken;
        taken.swap(m_entries);
        for (Entry& e : taken) e.fn(args...);
    }

private:
    struct Entry {
        int id;
        Listener fn;
    };
    std::vector<Entry> m_entries;
    int m_nextId = 0;
    LifeToken m_life;
};

}  // namespace Engine
