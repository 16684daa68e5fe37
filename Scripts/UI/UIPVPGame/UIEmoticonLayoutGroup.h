#pragma once
// The match's emoticon list: one item per Emoticon row, hidden until the HUD's emoticon button or a list
// event shows it.
#include <vector>

#include "Corvex/EventBus/EventManager.h"
#include "Scripts/UI/LayoutGroup/UILayoutGroup.h"

class UIEmoticonLayoutGroup : public UILayoutGroup {
public:
    using UILayoutGroup::Dispose;

    void initialize(UILayoutGroupCreateData* createData) override;
    void onDestroy() override;
    // The immediate flag is taken for the callers' sake: the list shows and hides at once either way.
    void showList(bool immediate);
    void hideList(bool immediate);
    bool isShowing() const { return m_isShowing; }

protected:
    void Dispose(bool disposing) override;

private:
    bool m_isShowing = false;
    std::vector<Corvex::Events::EventSubscription> m_subscriptions;
};
