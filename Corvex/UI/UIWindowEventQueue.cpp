/*
 * Keeps key and argument pairs in a deque, adding at the back and taking from the front.
 */
#include "Corvex/UI/UIWindowEventQueue.h"

#include <utility>

namespace Corvex {

void UIWindowEventQueue::enqueue(std::string key, std::shared_ptr<UIBaseEventArgs> args) {
    m_queueDatas.push_back({std::move(key), std::move(args)});
}

std::optional<UIWindowEventQueue::QueueData> UIWindowEventQueue::dequeue() {
    if (m_queueDatas.empty()) return std::nullopt;
    QueueData head = std::move(m_queueDatas.front());
    m_queueDatas.pop_front();
    return head;
}

// The pointer is good only until that entry is dequeued, so take what you need first.
const UIWindowEventQueue::QueueData* UIWindowEventQueue::peek() const {
    return m_queueDatas.empty() ? nullptr : &m_queueDatas.front();
}

}  // namespace Corvex
