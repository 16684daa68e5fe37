#pragma once
// The hatchery's slot strip: one tile per hatchery slot in the module's order, locked slots hidden. It is
// rebuilt from the module whenever anyone raises UIHatcherySlotLayoutGroupRefreshEvent.
#include "Corvex/EventBus/EventSubscription.h"
#include "Scripts/UI/LayoutGroup/UILayoutGroup.h"

class UIHatcherySlotLayoutGroupRefreshEvent;

class UIHatcherySlotLayoutGroup : public UILayoutGroup {
public:
    using UILayoutGroup::Dispose;

    void initialize(UILayoutGroupCreateData* createData) override;
    void refresh() override;

protected:
    void Dispose(bool disposing) override;

private:
    void addItems();
    void onRefresh(UIHatcherySlotLayoutGroupRefreshEvent& args);

    Corvex::Events::EventSubscription m_subscription;
};
