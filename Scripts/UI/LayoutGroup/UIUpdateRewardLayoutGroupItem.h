#pragma once
// A row of the update gift: the item's icon (the silver chest for gold), its name and "X {count}".
#include "Engine/Core/Ref.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Scripts/UI/LayoutGroup/UILayoutGroupCreateData.h"
#include "Scripts/UI/LayoutGroup/UILayoutGroupItem.h"

class UIUpdateRewardLayoutGroupItemCreateData : public UILayoutGroupItemCreateData {
public:
    int itemId = 0;
    int itemCount = 0;
};

class UIUpdateRewardLayoutGroupItem : public UILayoutGroupItem {
public:
    using UILayoutGroupItem::Dispose;

    void awake() override;
    void initialize(UILayoutGroupItemCreateData* createData) override;

    int itemId() const { return m_itemId; }
    int itemCount() const { return m_itemCount; }

    // Set by the template.
    Engine::Ref<Engine::Image> m_icon;
    Engine::Ref<Engine::Text> m_name;
    Engine::Ref<Engine::Text> m_count;

private:
    int m_itemId = 0;
    int m_itemCount = 0;
};
