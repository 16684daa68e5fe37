/*
 * Keeps the held chests in a map by uid and the unused uids in a queue. Picking up a chest takes
 * the uid at the front of the queue, removing one puts its uid at the back, and loading rebuilds
 * both from the record. initialize has to run first, because it reads the chest limit and fills
 * the queue. Picking up, opening and removing save at once, while createChest and loading leave
 * the record alone.
 */
#include "Scripts/User/UserChest.h"

#include <algorithm>
#include <exception>

#include "Corvex/Debug/Console.h"
#include "Scripts/DataSerialize/Data/UserChestData.h"
#include "Scripts/DataSerialize/eUserDataKey.h"
#include "Scripts/Services/GameServices.h"
#include "Scripts/Services/IGameFlow.h"
#include "Scripts/Table/GameTableManager.h"

using Corvex::Console;

int UserChest::readMaxChest() const {
    try {
        return GameTableManager::instance().getCommonIntValue(eCommon::MaxChest);
    } catch (const std::exception& e) {
        Console::exception(e);
        return 0;
    }
}

void UserChest::initialize() {
    UserBase::initialize();
    const int maxChest = readMaxChest();
    // Only 20 chests can be numbered; the take refuses once the uids run out.
    if (maxChest > PoolSize) Console::error("MaxChest {0} is above the {1} chest uids", maxChest, PoolSize);
    // A negative table value counts as 0, so maxChest() never reports less than 0.
    m_maxChest = std::max(0, maxChest);
    resetPool();
}

// The map is not consulted here, so uids of held chests return to the queue too; setData empties
// the map right after, and takeUid passes over those still held.
void UserChest::resetPool() {
    m_uidPool.clear();
    for (int uid = 1; uid <= PoolSize; ++uid) m_uidPool.push_back(uid);
}

int UserChest::takeUid() {
    while (!m_uidPool.empty()) {
        const int uid = m_uidPool.front();
        m_uidPool.pop_front();
        if (!m_chests.count(uid)) return uid;
    }
    Console::error("No free chest uid left");
    return 0;
}

bool UserChest::acquireChest(int chestId, int& uid, int itemId, int rewardCount) {
    // The caller's uid is cleared before the first refusal and set only after the chest is stored
    // and saved.
    uid = 0;
    if (static_cast<int>(m_chests.size()) >= m_maxChest) return false;
    const int taken = takeUid();
    if (taken == 0) return false;
    Console::trace("Create Chest UID{0}", taken);
    m_chests[taken] = Chest{chestId, taken, itemId, rewardCount, false};
    saveData();
    uid = taken;
    return true;
}

bool UserChest::createChest(int chestId, int uid, int itemId, int rewardCount, bool opened) {
    if (uid < 1 || uid > PoolSize || m_chests.count(uid)) {
        Console::error("Chest uid {0} is not free", uid);
        return false;
    }
    // The uid is in use now; the pool must not hand it out again.
    std::erase(m_uidPool, uid);
    m_chests[uid] = Chest{chestId, uid, itemId, rewardCount, opened};
    return true;
}

const UserChest::Chest* UserChest::getChest(int uid) const {
    auto it = m_chests.find(uid);
    return it == m_chests.end() ? nullptr : &it->second;
}

int UserChest::getTableId(int uid) const {
    const auto* chest = getChest(uid);
    return chest ? chest->tableId : 0;
}

bool UserChest::isOpened(int uid) const {
    const auto* chest = getChest(uid);
    return chest && chest->isOpened;
}

void UserChest::setOpened(int uid, bool isOpen) {
    auto it = m_chests.find(uid);
    if (it == m_chests.end()) return;
    it->second.isOpened = isOpen;
    saveData();
}

void UserChest::removeChest(int uid) {
    Console::check(uid > 0, "uid > 0");
    if (uid <= 0) return;
    Console::trace("Remove Chest UID{0}", uid);
    // Only a uid that was really held goes back, so removing the same chest twice cannot queue its
    // uid twice. With 1 and 2 held, removing 1 leaves the queue at 3 to 20 and then 1, so the next
    // chest gets 3.
    if (m_chests.erase(uid)) m_uidPool.push_back(uid);
    if (auto* flow = GameServices::gameFlow())
        if (auto* row = flow->currentChestNotificator()) row->removeItem(uid);
    saveData();
}

void UserChest::setData(const Corvex::SerializeData* record) {
    if (!m_isInitialized) return;
    const auto* data = dynamic_cast<const UserChestData::Data*>(record);
    if (!data) return;
    // Pool and map are both emptied before the loop; chests left over would count towards the
    // limit and make takeUid skip their uids.
    resetPool();
    m_chests.clear();
    for (const auto& stored : data->chestDatas) {
        // Stored chests beyond the limit are not loaded, and the next save writes the record
        // without them.
        if (static_cast<int>(m_chests.size()) >= m_maxChest) break;
        const int uid = takeUid();
        if (uid == 0) break;
        m_chests[uid] = Chest{stored.tableId, uid, stored.itemId == 0 ? 1 : stored.itemId, stored.rewardCount,
                              stored.isOpened};
    }
}

void UserChest::saveData() {
    if (!m_isInitialized) return;
    auto data = std::make_shared<UserChestData::Data>();
    // The uid is not written. The map runs in uid order, so chests held as 3 and 7 are stored in
    // that order and load as 1 and 2.
    for (const auto& [uid, chest] : m_chests)
        data->chestDatas.push_back({chest.tableId, chest.itemId, chest.rewardCount, chest.isOpened});
    writeRecord(eUserDataKey::Chest, std::move(data));
}
