#pragma once
// One slot of the equipped option-item bar: the equipped item's icon and its count, hidden while the ability
// has nothing equipped. A tap opens the equipment window on its option items (the match's equipment window
// in a match).
#include "Engine/Core/Ref.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Scripts/Constant/GameEnums.h"
#include "Scripts/UI/LayoutGroup/UILayoutGroupCreateData.h"
#include "Scripts/UI/LayoutGroup/UILayoutGroupItem.h"

class UIEquippedOptionItemLayoutGroupItemCreateData : public UILayoutGroupItemCreateData {
public:
    eAbilityType type = eAbilityType::None;
    int tableId = 0;  // OptionItem table row, 0 for none
};

class UIEquippedOptionItemLayoutGroupItem : public UILayoutGroupItem {
public:
    using UILayoutGroupItem::Dispose;

    void initialize(UILayoutGroupItemCreateData* createData) override;
    void refresh() override;
    void changeData(int tableId);
    void onClick() override;

    eAbilityType type() const { return m_type; }
    int tableId() const { return m_tableId; }

    // Set by the template.
    Engine::Ref<Engine::Image> m_imgItemIcon;
    Engine::Ref<Engine::Image> m_imgCount;
    Engine::Ref<Engine::Text> m_textCount;

protected:
    void Dispose(bool disposing) override;

private:
    eAbilityType m_type = eAbilityType::None;
    int m_tableId = 0;
};
