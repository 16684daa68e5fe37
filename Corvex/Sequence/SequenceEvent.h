#pragma once
// A list of handlers without arguments. Handlers may be added and removed from any thread; raising calls a
// copy of the list, so a handler may add or remove handlers while it runs.
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace Corvex {

class SequenceEvent {
public:
    using Handler = std::function<void()>;

    // An id for remove; 0 for an empty handler, which is not kept.
    int add(Handler handler);
    void remove(int id);
    void clear();
    size_t count() const;
    void raise() const;

    int operator+=(Handler handler) { return add(std::move(handler)); }
    void operator-=(int id) { remove(id); }

private:
    mutable std::mutex m_mutex;
    std::vector<std::pair<int, Handler>> m_handlers;
    int m_nextId = 1;
};

}  // namespace Corvex
