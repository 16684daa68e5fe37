#pragma once
// A row of a free reward list (coupons): the item's icon (the silver gold chest for gold), its name and
// "X {count}".
#include "Engine/Core/Ref.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Scripts/UI/LayoutGroup/UILayoutGroupItem.h"

class UICouponRewardLayoutGroupItem : public UILayoutGroupItem {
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
