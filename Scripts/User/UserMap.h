#pragma once
// The player module of field maps: which maps are unlocked and visited, and the current one. Map 1 is the
// starting map.
#include <map>
#include <utility>
#include <vector>

#include "Scripts/User/UserBase.h"

class UserMap : public UserBase {
public:
    struct Map {
        bool isAcquired = false;
        bool isEntry = false;
    };
    using Maps = std::vector<std::pair<int, Map>>;  // table order

    int curMapId() const { return m_curMapId; }
    // Stores and saves.
    void setCurMapId(int id);

    void initialize() override;
    void setData(const Corvex::SerializeData* record) override;
    void saveData() override;

    void acquire(int tableId);
    void entry(int tableId);
    bool isAcquired(int tableId) const;
    bool isEntry(int tableId) const;
    std::vector<int> getAcquired() const;
    const Maps& getEnumerator() const { return m_maps; }
    // Both flags cleared on every map (map 1 too), current map 1; no save.
    void resetData();

private:
    Map* find(int id);
    const Map* find(int id) const;

    Maps m_maps;
    std::map<int, size_t> m_index;
    int m_curMapId = 1;
};
