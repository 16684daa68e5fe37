/*
 * Keeps listeners under rising ids and hands each non-null result to a copy of the list, so the
 * list can change while an event goes out.
 */
#include "Kesh/Network/Tidecrest/NetResultCallback.h"

#include <algorithm>

namespace Kesh::Network::Tidecrest {

int NetResultCallback::add(Listener listener) {
    const int id = m_nextId++;
    // Held by shared pointer, so the snapshot in invoke keeps a listener alive while it removes
    // itself.
    m_listeners.push_back({id, std::make_shared<Listener>(std::move(listener))});
    return id;
}

void NetResultCallback::remove(int id) {
    std::erase_if(m_listeners, [id](const Entry& e) { return e.id == id; });
}

void NetResultCallback::invoke(const std::shared_ptr<INetResult>& result) {
    if (!result) return;
    const auto snapshot = m_listeners;
    for (const auto& e : snapshot) {
        // A listener removed by an earlier one in this round does not run.
        const bool present = std::any_of(m_listeners.begin(), m_listeners.end(), [&](const Entry& x) { return x.id == e.id; });
        if (present && *e.listener) (*e.listener)(result);
    }
}

}  // namespace Kesh::Network::Tidecrest
