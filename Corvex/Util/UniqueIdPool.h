#pragma once
// Small positive ids from 1, safe to use from any thread. Released ids are handed out again, oldest first.
#include <deque>
#include <mutex>
#include <unordered_set>

class UniqueIdPool {
public:
    int Get();
    // Throws Corvex::InvalidOperationError when the id is not handed out; the pool is then unchanged.
    void Release(int id);

    bool isUsed(int id) const;
    size_t usedCount() const;

private:
    mutable std::mutex m_lockObj;
    std::deque<int> m_availableIds;
    std::unordered_set<int> m_usedIds;
    int m_nextId = 1;
};
