#pragma once
// The player module of the chests picked up on the field and not yet emptied. A chest's uid (1 to 20)
// lives only in memory: every load hands out fresh uids from 1 in stored order.
#include <deque>
#include <map>

#include "Scripts/User/UserBase.h"

class UserChest : public UserBase {
public:
    static constexpr int PoolSize = 20;

    struct Chest {
        int tableId = 0;
        int uid = 0;
        int itemId = 0;
        int rewardCount = 0;
        bool isOpened = false;
    };

    void initialize() override;
    void setData(const Corvex::SerializeData* record) override;
    void saveData() override;

    // True with the new chest's uid while fewer than the most chests are held; false with 0 otherwise,
    // and when no uid is free (a table allowing more chests than uids; an error line).
    bool acquireChest(int chestId, int& uid, int itemId, int rewardCount);
    // Adds a chest under the uid, without saving; a uid already held or outside 1..20 is refused.
    bool createChest(int chestId, int uid, int itemId, int rewardCount, bool isOpened);
    const Chest* getChest(int uid) const;
    int getTableId(int uid) const;
    bool isOpened(int uid) const;
    void setOpened(int uid, bool isOpen);
    void removeChest(int uid);
    const std::map<int, Chest>& getEnumerator() const { return m_chests; }
    int maxChest() const { return m_maxChest; }
    size_t freeUidCount() const { return m_uidPool.size(); }

protected:
    // The Common table's MaxChest; 0 (with an error line) without the table.
    virtual int readMaxChest() const;

private:
    void resetPool();
    // The next free uid, 0 when none is left.
    int takeUid();

    std::deque<int> m_uidPool;
    int m_maxChest = 0;
    std::map<int, Chest> m_chests;
};
