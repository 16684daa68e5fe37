#pragma once
// The quest list as a list component (its items laid out on the template).
#include <vector>

#include "Engine/Core/Ref.h"
#include "Scripts/UI/LayoutGroup/UILayoutGroup.h"

class UIQuestMiniLayoutGroupItem;

class UIQuestMiniLayoutGroup : public UILayoutGroup {
public:
    using UILayoutGroup::Dispose;

    void awake() override;
    void initialize(UILayoutGroupCreateData* createData) override;
    void refresh() override;

    // Set by the template.
    std::vector<Engine::Ref<UIQuestMiniLayoutGroupItem>> m_questLayoutItems;
};
