#pragma once
// A multicast callback of match events: listeners run in the order they were added; one may add or remove
// listeners (itself included) while an event goes out.
#include <functional>
#include <memory>
#include <vector>

#include "Kesh/Network/Tidecrest/INetResult.h"

namespace Kesh::Network::Tidecrest {

class NetResultCallback {
public:
    using Listener = std::function<void(const std::shared_ptr<INetResult>&)>;

    int add(Listener listener);
    void remove(int id);
    void clear() { m_listeners.clear(); }
    bool hasListeners() const { return !m_listeners.empty(); }
    void invoke(const std::shared_ptr<INetResult>& result);

private:
    struct Entry {
        int id;
        std::shared_ptr<Listener> listener;
    };
    std::vector<Entry> m_listeners;
    int m_nextId = 1;
};

}  // namespace Kesh::Network::Tidecrest
