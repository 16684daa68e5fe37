#pragma once
// The HUD's bar of equipped option items, one slot per ability that takes an item on the line (all but Fish),
// following equip, unequip, acquire and use through the option items' ChangeItemData event.
#include <vector>

#include "Corvex/EventBus/EventSubscription.h"
#include "Scripts/Constant/GameEnums.h"
#include "Scripts/UI/LayoutGroup/UILayoutGroup.h"

class UIEquippedOptionItemLayoutGroupEventArgs;
class UIEquippedOptionItemLayoutGroupItem;

class UIEquippedOptionItemLayoutGroup : public UILayoutGroup {
public:
    using UILayoutGroup::Dispose;

    void initialize(UILayoutGroupCreateData* createData) override;
    void onDestroy() override;
    UIEquippedOptionItemLayoutGroupItem* getItemByType(eAbilityType type) const;
    UIEquippedOptionItemLayoutGroupItem* getItemByTableId(int tableId) const;

protected:
    void Dispose(bool disposing) override;

private:
    void addEvents();
    void removeEvents();
    void onChangeItemDataEvent(UIEquippedOptionItemLayoutGroupEventArgs& args);

    std::vector<Corvex::Events::EventSubscription> m_subscriptions;
};
