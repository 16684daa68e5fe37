#pragma once
// One quest slot of the HUD's quest list: its name and whether it is done.
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Text.h"
#include "Scripts/Constant/GameEnums.h"
#include "Scripts/UI/LayoutGroup/UILayoutGroupItem.h"

class UIQuestMiniLayoutGroupItem : public UILayoutGroupItem {
public:
    using UILayoutGroupItem::Dispose;

    void awake() override;
    void initialize(UILayoutGroupItemCreateData* createData) override;
    void onClick() override;
    void refresh() override;

    eQuestSlot questSlot() const { return m_eQuestSlot; }
    // A quest name as the list shows it: at most 22 characters, else the first 21 and "...".
    static std::string shortQuestName(const std::string& name);

    // Set by the template.
    Engine::Ref<Engine::Text> m_textQuestName;
    Engine::Ref<Engine::Object> m_objQuestMark;
    Engine::Ref<Engine::Object> m_objQuestCompleteMark;

private:
    void showSlot();
    eQuestSlot m_eQuestSlot = eQuestSlot::Normal;
};
