#pragma once
// Effects waiting to run on a window, first in first out.
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "Corvex/UI/UIEvent.h"

namespace Corvex {

class UIWindowEventQueue {
public:
    struct QueueData {
        std::string key;
        std::shared_ptr<UIBaseEventArgs> args;
    };

    void enqueue(std::string key, std::shared_ptr<UIBaseEventArgs> args);
    // The head, taken out / left in place; none when the queue is empty.
    std::optional<QueueData> dequeue();
    const QueueData* peek() const;
    int count() const { return static_cast<int>(m_queueDatas.size()); }

private:
    std::deque<QueueData> m_queueDatas;
};

}  // namespace Corvex
