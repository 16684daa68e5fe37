#pragma once
// The row of slot tiles in the aquarium's slot strip: one tile per slot of the current aquarium (a locked
// slot's tile is hidden). A fish tile shows its size stars and a gauge of the fish's remaining life; a tap
// asks to sell the fish, a tap on an empty slot opens the catch bag. Every refresh rebuilds the row from the
// aquarium module.
#include <vector>

#include "Corvex/EventBus/EventSubscription.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/UI/LayoutGroup/UILayoutGroup.h"
#include "Scripts/User/UserAquarium.h"

class UIAquariumFishLayoutGroup : public UILayoutGroup {
public:
    using UILayoutGroup::Dispose;

    void initialize(UILayoutGroupCreateData* createData) override;
    void refresh() override;
    void onDestroy() override;

protected:
    void Dispose(bool disposing) override;

private:
    void addTiles();
    std::vector<Corvex::Events::EventSubscription> m_subscriptions;
};

class UIAquariumFishLayoutGroupItemCreateData : public UILayoutGroupItemCreateData {
public:
    int aquariumId = 0;
    int slotId = 0;
    UserAquarium::Slot aquariumSlot;
};

class UIAquariumFishLayoutGroupItem : public UILayoutGroupItem {
public:
    using UILayoutGroupItem::Dispose;
    static constexpr float kDimmedAlpha = 0.35f;
    static constexpr float kSaleTime = 0.25f;
    static constexpr float kSaleRise = 40.0f;

    void awake() override;
    void onEnable() override;
    void initialize(UILayoutGroupItemCreateData* createData) override;
    void refreshByData(const UIAquariumFishLayoutGroupItemCreateData& createData);
    void refresh() override;
    void onClick() override;

    int aquariumId() const { return m_aquariumId; }
    int slotId() const { return m_slotId; }
    const UserAquarium::Slot& aquariumSlot() const { return m_aquariumSlot; }
    bool followsLife() const { return m_followedUid > 0; }
    float gaugeFill() const;
    float panelAlpha() const;

    // Set by the template.
    Engine::Ref<Engine::Image> m_fishIcon;
    std::vector<Engine::Ref<Engine::Image>> m_imgStars;
    Engine::Ref<Engine::Image> m_imgGaugeBg;
    Engine::Ref<Engine::Image> m_imgGauge;
    Engine::Ref<Engine::RectTransform> m_rectPanel;

private:
    // The sale the sell window's yes runs.
    void sell();
    void startGauge();
    static Engine::Routine coGauge(Engine::Ref<UIAquariumFishLayoutGroupItem> self);
    void setPanelAlpha(float alpha);

    int m_aquariumId = 0;
    int m_slotId = 0;
    UserAquarium::Slot m_aquariumSlot;
    bool m_hasSlot = false;
    // The uid whose life work the gauge follows (0: none). The work is looked up again each frame, since the
    // scheduler may end and free it at any time.
    int m_followedUid = 0;
    Engine::RoutineHandle m_coGauge;
};
