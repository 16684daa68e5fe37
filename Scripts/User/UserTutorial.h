#pragma once
// The player module of tutorial steps: which are cleared. A step cleared in the record also clears the
// later steps of its chain.
#include <map>
#include <utility>
#include <vector>

#include "Scripts/User/UserBase.h"

class UserTutorial : public UserBase {
public:
    struct Tutorial {
        int tableId = 0;
        bool isClear = false;
        int groupId = 0;
    };
    using Tutorials = std::vector<std::pair<int, Tutorial>>;  // table order

    bool isAllCompleted() const { return m_isAllCompleted; }
    const Tutorials& getEnumerator() const { return m_tutorials; }

    void initialize() override;
    void setData(const Corvex::SerializeData* record) override;
    void saveData() override;

    void complete(int tableId);
    void completeAll();
    void completeGroup(int groupId);
    bool isCompleted(int tableId) const;
    // The first step not cleared, 0 when all are.
    int getLatestId() const;
    bool updateCompletedAll();

private:
    Tutorial* find(int id);
    const Tutorial* find(int id) const;

    Tutorials m_tutorials;
    std::map<int, size_t> m_index;
    bool m_isAllCompleted = false;
};
