#pragma once
// The option-item shop-and-equip list: four sub-lists, one per ability that has items to buy (bait guards,
// hide-bait items, hooks and sinkers), each row an item of the player's option items in table order. The
// lists follow the option items' refresh events.
#include <vector>

#include "Corvex/EventBus/EventSubscription.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Constant/GameEnums.h"
#include "Scripts/UI/LayoutGroup/UILayoutGroup.h"

class UIOptionItemLayoutGroupEventArgs;
class UIOptionItemLayoutGroupItem;

class UIOptionItemLayoutGroup : public UILayoutGroup {
public:
    using UILayoutGroup::Dispose;

    void initialize(UILayoutGroupCreateData* createData) override;
    void onDestroy() override;
    void refresh() override;
    void refresh(eAbilityType abilityType);
    UIOptionItemLayoutGroupItem* getItemByTableId(eAbilityType abilityType, int tableId) const;
    // The sub-list of an ability, none for an ability without one.
    UILayoutGroup* subList(eAbilityType abilityType) const;

    // Set by the template.
    Engine::Ref<UILayoutGroup> m_uiBaitGuardLayoutGroup;
    Engine::Ref<UILayoutGroup> m_uiHideBaitLayoutGroup;
    Engine::Ref<UILayoutGroup> m_uiHookLayoutGroup;
    Engine::Ref<UILayoutGroup> m_uiSinkerLayoutGroup;

protected:
    void Dispose(bool disposing) override;

private:
    void addEvents();
    void removeEvents();
    void onRefreshAllEvent(UIOptionItemLayoutGroupEventArgs& args);
    void onRefreshByTypeEvent(UIOptionItemLayoutGroupEventArgs& args);
    void onRefreshByIdEvent(UIOptionItemLayoutGroupEventArgs& args);
    static void fitHeight(UILayoutGroup& list);

    std::vector<Corvex::Events::EventSubscription> m_subscriptions;
};
