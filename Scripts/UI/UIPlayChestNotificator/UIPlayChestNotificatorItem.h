#pragma once
// A chest icon of the HUD's chest row: closed until opened through the chest-opening window, then the
// reward's icon; a picked-up chest flies into it.
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "Engine/Math/Vector3.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Scripts/UI/LayoutGroup/UILayoutGroupItem.h"

class UIPlayChestNotificatorItem : public UILayoutGroupItem {
public:
    using UILayoutGroupItem::Dispose;

    void initialize(UILayoutGroupItemCreateData* createData) override;
    void onClick() override;
    void refresh() override;
    void runGainEvent(Engine::Vector3 worldPosition);

    int uid() const { return m_uid; }
    int chestId() const { return m_chestId; }
    bool interactable() const;
    void setInteractable(bool value);
    float alpha() const { return m_canvsGroup ? m_canvsGroup->alpha() : 1.0f; }
    bool isGaining() const { return m_coGain.running(); }

    // Set by the template.
    Engine::Ref<Engine::Image> m_chestIcon;
    Engine::Ref<Engine::Image> m_rewardIcon;
    Engine::Ref<Engine::CanvasGroup> m_canvsGroup;
    Engine::Ref<Engine::Button> m_button;
    Engine::Ref<Engine::Object> m_objParticle;

private:
    static Engine::Routine coGain(Engine::Ref<UIPlayChestNotificatorItem> self, Engine::Vector3 worldPosition);
    void arrived();

    int m_uid = 0;
    int m_chestId = 0;
    Engine::RoutineHandle m_coGain;
};
