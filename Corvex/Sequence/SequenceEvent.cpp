#include "Corvex/Sequence/SequenceEvent.h"

#include <algorithm>

namespace Corvex {

int SequenceEvent::add(Handler handler) {
    if (!handler) return 0;
    std::lock_guard lock(m_mutex);
    const int id = m_nextId++;
    m_handlers.emplace_back(id, std::move(handler));
    return id;
}

void SequenceEvent::remove(int id) {
    std::lock_guard lock(m_mutex);
    std::erase_if(m_handlers, [id](const auto& h) { return h.first == id; });
}

void SequenceEvent::clear() {
    std::lock_guard lock(m_mutex);
    m_handlers.clear();
}

size_t SequenceEvent::count() const {
    std::lock_guard lock(m_mutex);
    return m_handlers.size();
}

void SequenceEvent::raise() const {
    std::vector<std::pair<int, Handler>> handlers;
    {
        std::lock_guard lock(m_mutex);
        if (m_handlers.empty()) return;
        handlers = m_handlers;
    }
    for (auto& h : handlers) h.second();
}

}  // namespace Corvex
