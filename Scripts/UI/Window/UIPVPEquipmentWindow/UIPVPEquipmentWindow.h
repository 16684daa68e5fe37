#pragma once
// The match's equipment window: the option-item list, to change the equipped items mid-match. Closing it (its
// button, a touch outside, the back key) tells the opponent the whole equipment, one command per ability
// slot, changed or not; an emptied slot goes as item 0 so the other side drops it too.
#include <functional>

#include "Engine/Core/Ref.h"
#include "Scripts/UI/Window/UIGameWindow.h"

#include "Scripts/UI/LayoutGroup/UIOptionItemLayoutGroup.h"

class UIPVPEquipmentWindow : public UIGameWindow {
public:
    using UIGameWindow::Dispose;
    using UIGameWindow::onClose;

    void awake() override;
    void initialize(Corvex::UIWindowCreateData& createData) override;
    void onClose(std::function<void()> lastCallback) override;

    UIOptionItemLayoutGroup* optionItemLayoutGroup() const { return m_uiOptionItemLayoutGroup.get(); }

    // Set by the template.
    Engine::Ref<UIOptionItemLayoutGroup> m_uiOptionItemLayoutGroup;

protected:
    void Dispose(bool disposing) override;

private:
    void sendEquipment();

    bool m_isSent = false;
};
