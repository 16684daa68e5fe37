#pragma once
// The gift of the current app update: the first UpdateReward row whose dates hold today, its six items in a
// list, the last day of the offer, and a get button that grants them all once.
#include "Engine/Core/Ref.h"
#include "Engine/UI/Text.h"
#include "Scripts/UI/Window/UIGameWindow.h"

class UIUpdateRewardLayoutGroup;

class UIUpdateRewardWindow : public UIGameWindow {
public:
    static constexpr int kTextPeriod = 50004;

    void awake() override;
    void initialize(Corvex::UIWindowCreateData& createData) override;
    void onGet();

    int updateRewardId() const { return m_updateRewardId; }

    // Set by the template.
    Engine::Ref<UIUpdateRewardLayoutGroup> m_layoutGroup;
    Engine::Ref<Engine::Text> m_period;

protected:
    void Dispose(bool disposing) override;

private:
    int m_updateRewardId = 0;
    bool m_isGot = false;
};
