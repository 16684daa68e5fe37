#pragma once
// A queue of shared records of fixed capacity that never grows: when it is full, a new item replaces the
// newest one, so the oldest items survive. The items fill slots 0 .. count-1 (oldest first); every other
// slot is empty. Null items are refused (logged), so an empty read always means "none". Items compare by
// identity (the same record), never by value. Capacity 0 is not supported.
#include <cstddef>
#include <memory>
#include <vector>

#include "Corvex/Debug/Console.h"

template <class T>
class RecycleQueue {
public:
    using Item = std::shared_ptr<T>;

    explicit RecycleQueue(int capacity) : m_capacity(capacity < 0 ? 0 : capacity), m_items(static_cast<size_t>(m_capacity)) {
        Corvex::Console::check(capacity > 0, "RecycleQueue capacity {0}", capacity);
    }

    int count() const { return m_lastIndex + 1; }
    int capacity() const { return m_capacity; }

    // False (and an error line) for a null item or a queue without slots.
    bool enqueue(Item item) {
        if (!item) {
            Corvex::Console::error("Failed enqueue(), item is null");
            return false;
        }
        if (m_capacity == 0) {
            Corvex::Console::error("Failed enqueue(), capacity is 0");
            return false;
        }
        if (m_lastIndex + 1 == m_capacity) {
            m_items[m_lastIndex] = nullptr;
            --m_lastIndex;
        }
        m_items[++m_lastIndex] = std::move(item);
        return true;
    }

    // The oldest item, removed; empty when the queue is.
    Item dequeue() {
        if (m_lastIndex < 0) return nullptr;
        Item item = std::move(m_items[0]);
        m_items[0] = nullptr;
        --m_lastIndex;
        sort();
        return item;
    }
    bool tryDequeue(Item& item) {
        item = dequeue();
        return item != nullptr;
    }

    // The newest item, kept; empty when the queue is.
    Item peek() const { return m_lastIndex < 0 ? nullptr : m_items[m_lastIndex]; }
    bool tryPeek(Item& item) const {
        item = peek();
        return item != nullptr;
    }

    // Moves the items down over empty slots, keeping their order.
    void sort() {
        size_t to = 0;
        for (size_t from = 0; from < m_items.size(); ++from) {
            if (!m_items[from]) continue;
            if (from != to) {
                m_items[to] = std::move(m_items[from]);
                m_items[from] = nullptr;
            }
            ++to;
        }
    }

    bool contains(const T* item) const {
        if (!item) return false;
        for (const Item& slot : m_items)
            if (slot.get() == item) return true;
        return false;
    }

    bool contains(const Item& item) const { return contains(item.get()); }

    // Keeps only the newest slot holding `item`; answers every slot.
    const std::vector<Item>& distinct(const T* item) {
        if (!item) return m_items;
        bool kept = false;
        for (int i = m_lastIndex; i >= 0; --i) {
            if (m_items[i].get() != item) continue;
            if (!kept) {
                kept = true;
                continue;
            }
            m_items[i] = nullptr;
            --m_lastIndex;
        }
        sort();
        return m_items;
    }

    const std::vector<Item>& distinct(const Item& item) { return distinct(item.get()); }

    // Removes the oldest slot holding `item`.
    bool remove(const T* item) {
        if (!item) return false;
        for (Item& slot : m_items) {
            if (slot.get() != item) continue;
            slot = nullptr;
            --m_lastIndex;
            sort();
            return true;
        }
        return false;
    }

    bool remove(const Item& item) { return remove(item.get()); }

    void clear() {
        for (Item& slot : m_items) slot = nullptr;
        m_lastIndex = -1;
    }

    // Every slot in slot order, empty ones included.
    typename std::vector<Item>::const_iterator begin() const { return m_items.begin(); }
    typename std::vector<Item>::const_iterator end() const { return m_items.end(); }

private:
    int m_capacity = 0;
    std::vector<Item> m_items;
    int m_lastIndex = -1;
};
