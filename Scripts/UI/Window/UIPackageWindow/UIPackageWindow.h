#pragma once
// A special-offer package: its rewards in a list, marked as shown when it opens, taken once. Taking grants
// every reward of the package, hides the HUD's package button and, once the window has closed, lists what
// was given in the package toast. Each of the four packages has its own template with its type and id.
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Constant/GameEnums.h"
#include "Scripts/UI/Window/UIGameWindow.h"

class UIRewardLayoutGroup;

class UIPackageWindow : public UIGameWindow {
public:
    static constexpr float kToastCloseDelay = 2.0f;

    void awake() override;
    void initialize(Corvex::UIWindowCreateData& createData) override;

    void onGetReward();
    // Grants each reward of the package, in order.
    static void acquire(int rewardPackageId);
    // Whether the package of that type was taken; false for a type outside the four.
    static bool isTaken(ePackageType type);

    ePackageType type() const { return m_type; }
    int packageId() const { return m_packageId; }

    // Set by the template.
    ePackageType m_type = ePackageType::Newbie;
    int m_packageId = 0;
    Engine::Ref<UIRewardLayoutGroup> m_layoutgroup;
    Engine::Ref<Engine::Object> m_objNewbieRewardButton;

private:
    void onShow();
};
