#pragma once
// A list of listeners that a widget raises (a button's click, a toggle's change). Listeners added while it is
// raised run from the next raise; removed ones stop at once.
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "Engine/Core/LifeToken.h"

namespace Engine {

template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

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
