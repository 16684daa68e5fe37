#pragma once
// One hatchery slot: the creature's icon with its growth gauge and the time left; a grown creature blinks
// and shows the finger, and a tap asks to evolve it (an egg into a baby, a baby into a fish for aquarium 1).
#include <optional>

#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Scripts/UI/LayoutGroup/UILayoutGroupCreateData.h"
#include "Scripts/UI/LayoutGroup/UILayoutGroupItem.h"
#include "Scripts/User/UserHatchery.h"

class UIHatcherySlotLayoutGroupItemCreateData : public UILayoutGroupItemCreateData {
public:
    int slotId = 0;
    UserHatchery::HatcherySlot hatcherySlot;
};

class UIHatcherySlotLayoutGroupItem : public UILayoutGroupItem {
public:
    using UILayoutGroupItem::Dispose;
    static constexpr const char* kTutorialTag = "TutorialClickEggButton";
    static constexpr int kEggTutorial = 1400;
    static constexpr int kAquariumId = 1;
    static constexpr int kTextAskEvolve = 40015;
    static constexpr int kTextAquariumFull = 40012;
    static constexpr float kBlinkAlpha = 0.7f;

    void initialize(UILayoutGroupItemCreateData* createData) override;
    void refreshByData(const UIHatcherySlotLayoutGroupItemCreateData& createData);
    void refresh() override;
    void onClick() override;

    int slotId() const { return m_slotId; }
    const std::optional<UserHatchery::HatcherySlot>& hatcherySlot() const { return m_hatcherySlot; }
    bool isGrowthComplete() const { return m_isGrowthComplete; }

    // Set by the template.
    Engine::Ref<Engine::Image> m_imgIcon;
    Engine::Ref<Engine::Image> m_imgGaugeBg;
    Engine::Ref<Engine::Image> m_imgGauge;
    Engine::Ref<Engine::RectTransform> m_rectPanel;
    Engine::Ref<Engine::CanvasGroup> m_cvBlink;
    Engine::Ref<Engine::Object> m_objTimePanel;
    Engine::Ref<Engine::Text> m_textRemainTime;
    Engine::Ref<Engine::Object> m_objTouchFinger;

protected:
    void Dispose(bool disposing) override;

private:
    static Engine::Routine coGrowth(Engine::Ref<UIHatcherySlotLayoutGroupItem> self);
    static void evolveToBaby(int creatureUID);
    static void evolveToFish(int creatureUID);
    void setBlink(bool on);

    int m_slotId = 0;
    std::optional<UserHatchery::HatcherySlot> m_hatcherySlot;
    bool m_isGrowthComplete = false;
};
