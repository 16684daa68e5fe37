#pragma once
// The aquarium's slot strip: the fish list, the button that opens one more slot (for gold or for an ad, the
// next AquariumSlot row says which) or the mark when every slot is open, and the handle that slides the strip
// out of view and back.
#include "Corvex/UI/UIPanel.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/UI/LayoutGroup/UIAquariumFishLayoutGroup.h"

class UIAquariumSlots : public Corvex::UIPanel {
public:
    using Corvex::UIPanel::Dispose;
    static constexpr float kSlideTime = 0.5f;
    static constexpr int kTextSlot = 2110;
    static constexpr int kTextAcquire = 2113;
    static constexpr int kTextAskExpand = 2127;

    void initialize() override;
    void refresh() override;
    void refreshButton();

    void onShowOrHide();
    void onExpandSlot();

    UIAquariumFishLayoutGroup* aquariumFishLayoutGroup() const { return m_aquariumFishLayoutGroup.get(); }
    bool isHide() const { return m_isHide; }

    // Set by the template.
    Engine::Ref<Engine::RectTransform> m_panel;
    Engine::Ref<Engine::Object> m_objExpand;
    Engine::Ref<Engine::Object> m_objMax;
    Engine::Ref<UIAquariumFishLayoutGroup> m_aquariumFishLayoutGroup;
    Engine::Ref<Engine::RectTransform> m_rectTriangle;

protected:
    void Dispose(bool disposing) override;

private:
    void acquired();
    bool m_isHide = false;
};
