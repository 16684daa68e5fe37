#pragma once
// A multicast callback of match events: listeners run in the order they were added; one may add or remove
// listeners (itself included) while an event goes out: one added runs from the next event, one removed by an
// earlier listener of this event does not run. An empty result goes to nobody.
#include <functional>
#include <memory>

#include "Engine/Core/Signal.h"
#include "Kesh/Network/Tidecrest/INetResult.h"

namespace Kesh::Network::Tidecrest {

class NetResultCallback {
public:
    using Listener = std::function<void(const std::shared_ptr<INetResult>&)>;

    // An id for remove; 0 for an empty listener, which is not added.
    int add(Listener listener) { return m_signal.addListener(std::move(listener)); }
    // The listener until the returned connection goes.
    [[nodiscard]] Engine::SignalConnection connect(Listener listener) { return m_signal.connect(std::move(listener)); }
    void remove(int id) { m_signal.removeListener(id); }
    void clear() { m_signal.removeAllListeners(); }
    bool hasListeners() const { return m_signal.listenerCount() > 0; }
    void invoke(const std::shared_ptr<INetResult>& result) {
        if (result) m_signal.invoke(result);
    }

private:
    Engine::Signal<const std::shared_ptr<INetResult>&> m_signal;
};

}  // namespace Kesh::Network::Tidecrest
