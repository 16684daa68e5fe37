#pragma once
// The HUD's row of chests the player holds, one item per chest, in the player's order.
#include "Engine/Core/Ref.h"
#include "Engine/UI/CanvasGroup.h"
#include "Scripts/Services/IGameFlow.h"
#include "Scripts/UI/LayoutGroup/UILayoutGroup.h"

class UIPlayChestNotificatorItem;

class UIPlayChestNotificator : public UILayoutGroup, public IChestNotificator {
public:
    using UILayoutGroup::Dispose;
    using UILayoutGroup::removeItem;

    void initialize(UILayoutGroupCreateData* createData) override;
    // A picked-up chest: its item, flown in from the world position; none when the item cannot be made.
    UIPlayChestNotificatorItem* addChest(int uid, int chestId);
    // The first item of that chest uid; nothing when none has it.
    void removeItem(int chestUid) override;
    UIPlayChestNotificatorItem* findByUid(int uid) const;
    void interactable(bool active, bool isFade, float fadeTime);

    Engine::CanvasGroup* canvasGroup() const { return m_canvasGroup.get(); }

    // Set by the template.
    Engine::Ref<Engine::CanvasGroup> m_canvasGroup;
};
