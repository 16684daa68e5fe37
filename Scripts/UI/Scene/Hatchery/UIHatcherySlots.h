#pragma once
// The hatchery's slot strip: the slot list, the button that opens one more slot for gold or an ad (or the
// mark that every slot is open), and the handle that slides the strip down out of view and back.
#include "Corvex/UI/UIPanel.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/RectTransform.h"

#include "Scripts/UI/LayoutGroup/UIHatcherySlotLayoutGroup.h"

class UIGameWindow;

class UIHatcherySlots : public Corvex::UIPanel {
public:
    using Corvex::UIPanel::Dispose;
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr int kTextExpandDesc = 2127;
    static constexpr int kTextReceived = 2113;
    static constexpr int kTextSlot = 2110;

    void initialize() override;
    void refresh() override;
    void refreshButton();
    void onShowOrHide();
    void onExpandSlot();

    UIHatcherySlotLayoutGroup* hatcherySlotLayoutGroup() const { return m_hatcherySlotLayoutGroup.get(); }
    bool isHide() const { return m_isHide; }

    // Set by the template.
    Engine::Ref<Engine::RectTransform> m_panel;
    Engine::Ref<Engine::Object> m_objExpand;
    Engine::Ref<Engine::Object> m_objMax;
    Engine::Ref<UIHatcherySlotLayoutGroup> m_hatcherySlotLayoutGroup;
    Engine::Ref<Engine::RectTransform> m_rectTriangle;

protected:
    void Dispose(bool disposing) override;

private:
    static void expanded(Engine::Ref<UIHatcherySlots> self, UIGameWindow* buyWindow);

    bool m_isHide = false;
};
