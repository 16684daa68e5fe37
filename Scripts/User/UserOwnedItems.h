#pragma once
// A player module of owned table items with one equipped (boats, crews, costumes): one entry per table
// row in table order, made by initialize and never removed; row 1 is the starting item, owned and
// equipped. Loading resets every entry, then owns the stored ids that still have a row; an equipped id
// that is not owned falls back to 1.
#include <map>
#include <utility>
#include <vector>

#include "Scripts/User/UserBase.h"

class UserOwnedItems : public UserBase {
public:
    struct Item {
        bool isNewAcquired = false;  // costumes only
        bool isAcquired = false;
    };
    using Entries = std::vector<std::pair<int, Item>>;

    int equipId() const { return m_equipId; }
    bool isAcquired(int id) const;
    // Owns a known id: list refresh, marker check, save. An id without an entry does nothing. No gold is
    // taken here; the caller pays first.
    void acquire(int id);
    // Every entry not owned (and not new).
    void resetData();
    // The (id, entry) pairs in table order.
    const Entries& getEnumerator() const { return m_items; }

    void initialize() override;

protected:
    virtual std::vector<int> tableIds() const = 0;
    virtual void raiseListRefresh() = 0;

    Item* find(int id);
    const Item* find(int id) const;
    // Loading: reset, own the stored ids that have an entry, then the equipped id (1 when not owned).
    void applyStored(const std::vector<std::pair<int, bool>>& stored, int storedEquipId, bool takeNewFlag);
    // Owned entries in table order.
    std::vector<std::pair<int, Item>> owned() const;

    Entries m_items;
    std::map<int, size_t> m_index;
    int m_equipId = 1;
};
