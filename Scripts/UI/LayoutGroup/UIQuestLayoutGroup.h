#pragma once
// The book's quest list: one row per quest slot (Normal, then Hard), made once until the list is disposed.
#include "Scripts/UI/LayoutGroup/UILayoutGroup.h"

class UIQuestLayoutGroup : public UILayoutGroup {
public:
    using UILayoutGroup::Dispose;

    void initialize(UILayoutGroupCreateData* createData) override;
    void addItems();
    void refreshByDatas();

    bool isInitialized() const { return m_initialized; }

protected:
    void Dispose(bool disposing) override;

private:
    bool m_initialized = false;
};
