#include "Scripts/User/UserEventMap.h"

#include <algorithm>

void UserEventMap::addFish(int uid) {
    if (!containsFish(uid)) m_data.fishUIds.push_back(uid);
}

bool UserEventMap::containsFish(int uid) const {
    return std::find(m_data.fishUIds.begin(), m_data.fishUIds.end(), uid) != m_data.fishUIds.end();
}
