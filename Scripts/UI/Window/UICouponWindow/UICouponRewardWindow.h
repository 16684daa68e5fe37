#pragma once
// What a coupon gave: its items listed under a title, and a button that closes the window. The items were
// granted before it opened.
#include "Engine/Core/Ref.h"
#include "Scripts/UI/Window/UIGameWindow.h"

class UICouponRewardLayoutGroup;

class UICouponRewardWindow : public UIGameWindow {
public:
    using UIGameWindow::Dispose;

    void awake() override;
    void initialize(Corvex::UIWindowCreateData& createData) override;

    int couponId() const { return m_couponId; }

    // Set by the template.
    Engine::Ref<UICouponRewardLayoutGroup> m_layoutGroup;

protected:
    void Dispose(bool disposing) override;

private:
    int m_couponId = 0;
};
