/*
 * Hands out integer ids under one mutex, taking a released id first and advancing a counter only
 * when none is waiting.
 */
#include "Corvex/Util/UniqueIdPool.h"

#include <climits>

#include "Corvex/Debug/FormatArg.h"
#include "Corvex/Util/InvalidOperationError.h"

int UniqueIdPool::Get() {
    std::lock_guard lock(m_lockObj);
    int id;
    if (!m_availableIds.empty()) {
        id = m_availableIds.front();
        m_availableIds.pop_front();
    } else {
        // Tested before the increment, so the counter cannot overflow; INT_MAX itself is not
        // handed out.
        if (m_nextId == INT_MAX) throw Corvex::InvalidOperationError("UID pool exhausted");
        id = m_nextId++;
    }
    m_usedIds.insert(id);
    return id;
}

void UniqueIdPool::Release(int id) {
    std::lock_guard lock(m_lockObj);
    // Erasing doubles as the in-use test, which keeps an id from being queued twice.
    if (m_usedIds.erase(id) == 0) throw Corvex::InvalidOperationError(Corvex::format("UID {0}는 사용 중이 아닙니다.", id));
    m_availableIds.push_back(id);
}

bool UniqueIdPool::isUsed(int id) const {
    std::lock_guard lock(m_lockObj);
    return m_usedIds.count(id) > 0;
}

size_t UniqueIdPool::usedCount() const {
    std::lock_guard lock(m_lockObj);
    return m_usedIds.size();
}
